#include "host/storage/SaveStore.h"

#include <sqlite3.h>

#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "host/log/Log.h"
#include "host/storage/DataFolder.h"

namespace {
constexpr std::string_view kSaves = "saves";
constexpr std::string_view kPreferences = "preferences";
// Marks the file as ours, so another program's database is moved aside rather than read.
constexpr std::string_view kApplicationId = "1396854340";  // "SBND"
constexpr std::string_view kVersion = "1";
// Each table's columns as the schema makes them: name, place in the primary key, not null.
constexpr std::string_view kColumns = "key 1 1,value 0 0";

// Value columns have no declared type so that each value keeps the storage class it was written with.
std::string Schema() {
  std::string sql = "BEGIN;";
  for (std::string_view table : {kSaves, kPreferences})
    sql += "CREATE TABLE " + std::string(table) + " (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
  return sql + "PRAGMA application_id = " + std::string(kApplicationId) +
         "; PRAGMA user_version = " + std::string(kVersion) + "; COMMIT;";
}

// Writes are rare (a wave cleared, a purchase, an advert paid), never per frame, so a full sync per commit is
// affordable (well under a millisecond here), and with it a committed value survives a power cut as well as a
// crash; NORMAL would only survive crashes.
constexpr const char* kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";

// Long enough to ride out another process's checkpoint, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 250;

enum class Verdict { Fresh, Valid, Invalid, Unusable };

struct Inspection {
  Verdict verdict;
  std::string detail;
};

// Runs the statements, handing the first column of every result row to `row`; the error message on failure.
template <class Row>
std::optional<std::string> Exec(sqlite3* db, const char* sql, Row row) {
  auto callback = [](void* context, int columns, char** values, char**) {
    if (columns > 0) (*static_cast<Row*>(context))(std::string_view(values[0] ? values[0] : ""));
    return 0;
  };
  if (sqlite3_exec(db, sql, callback, &row, nullptr) == SQLITE_OK) return std::nullopt;
  return std::string(sqlite3_errmsg(db));
}

std::optional<std::string> Exec(sqlite3* db, const char* sql) {
  return Exec(db, sql, [](std::string_view) {});
}

Inspection Inspect(sqlite3* db) {
  std::string check;
  if (auto error = Exec(db, "PRAGMA quick_check", [&](std::string_view line) {
        if (check.empty()) check = line;
      })) {
    const int code = sqlite3_errcode(db);
    return {code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Verdict::Invalid : Verdict::Unusable, *error};
  }
  if (check != "ok") return {Verdict::Invalid, check};

  std::string application, version;
  std::set<std::string, std::less<>> tables;
  auto keep = [](std::string& into) { return [&into](std::string_view value) { into = value; }; };
  std::optional<std::string> error = Exec(db, "PRAGMA application_id", keep(application));
  if (!error) error = Exec(db, "PRAGMA user_version", keep(version));
  if (!error)
    error = Exec(db, "SELECT name FROM sqlite_schema WHERE type = 'table'",
                 [&](std::string_view name) { tables.emplace(name); });
  if (error) return {Verdict::Unusable, *error};

  if (application == "0" && tables.empty()) return {Verdict::Fresh, {}};
  if (application != kApplicationId) return {Verdict::Invalid, "not a Slashbound store"};
  if (version != kVersion) return {Verdict::Invalid, "unknown store version " + version};
  for (std::string_view table : {kSaves, kPreferences}) {
    if (!tables.contains(table)) return {Verdict::Invalid, "no table " + std::string(table)};
    // Without the key constraint every write adds a row and reads find the oldest: progress would reset.
    std::string columns;
    const std::string sql =
        "SELECT group_concat(c, ',') FROM (SELECT name || ' ' || pk || ' ' || \"notnull\" AS c "
        "FROM pragma_table_info('" +
        std::string(table) + "') ORDER BY cid)";
    if (auto failed = Exec(db, sql.c_str(), keep(columns))) return {Verdict::Unusable, *failed};
    if (columns != kColumns)
      return {Verdict::Invalid, "table " + std::string(table) + " lacks the columns or the key of a store"};
  }
  return {Verdict::Valid, {}};
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A name beside the file that no earlier moved-aside store has taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  std::filesystem::path name = base;
  for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::unique_ptr<SaveStore>& DefaultStore() {
  static std::unique_ptr<SaveStore> store;
  return store;
}
}  // namespace

void SaveStore::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

SaveStore::SaveStore(std::filesystem::path file)
    : file_(std::move(file)), db_(Open()), saves_(*this, kSaves), preferences_(*this, kPreferences) {}

SaveStore& SaveStore::Default() {
  std::unique_ptr<SaveStore>& store = DefaultStore();
  if (!store) store = std::make_unique<SaveStore>(DataFolder::Path() / "save.db");
  return *store;
}

void SaveStore::CloseDefault() { DefaultStore().reset(); }

SaveStore::Connection SaveStore::Open() {
  Connection db = OpenFile();
  if (!db) return nullptr;
  Inspection inspection = Inspect(db.get());
  switch (inspection.verdict) {
    case Verdict::Valid: Configure(db.get()); return db;
    case Verdict::Fresh: return StartFresh(std::move(db));
    case Verdict::Invalid:
      if (!MoveAside(std::move(db), inspection.detail)) return nullptr;
      return StartFresh(OpenFile());
    case Verdict::Unusable: break;
  }
  ReportFailure("cannot be opened (" + inspection.detail + ")");
  return nullptr;
}

SaveStore::Connection SaveStore::OpenFile() {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) {
    ReportFailure("cannot be opened (" + std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")");
    return nullptr;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

void SaveStore::Configure(sqlite3* db) {
  if (auto error = Exec(db, kSettings)) ReportFailure("cannot be written (" + *error + ")");
}

SaveStore::Connection SaveStore::StartFresh(Connection db) {
  if (!db) return nullptr;
  Configure(db.get());
  if (auto error = Exec(db.get(), Schema().c_str())) {
    Exec(db.get(), "ROLLBACK");
    ReportFailure("cannot be written (" + *error + ")");
  }
  return db;
}

bool SaveStore::MoveAside(Connection db, std::string_view reason) {
  db.reset();
  const std::filesystem::path aside = AsideName(file_);
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    ReportFailure("is not a valid store (" + std::string(reason) + ") and cannot be moved aside (" + error.message() +
                  ")");
    return false;
  }
  // The journal belongs to the old file; left in place, SQLite would replay it into the fresh store.
  for (const char* journal : {"-wal", "-shm"}) {
    const std::filesystem::path from = file_.string() + journal;
    if (std::filesystem::exists(from, error)) std::filesystem::rename(from, aside.string() + journal, error);
  }
  Log::Line("save store " + file_.string() + " is not a valid store (" + std::string(reason) + "): moved it to " +
            aside.string() + " and started a fresh store");
  return true;
}

void SaveStore::ReportFailure(std::string_view what) {
  if (reported_) return;
  reported_ = true;
  Log::Line("save store " + file_.string() + " " + std::string(what) + ": progress will not be kept");
}

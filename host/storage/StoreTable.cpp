/*
 * Reads and writes one table through three statements compiled in the constructor, which are
 * bound, stepped and rewound on each use. Reads go through Lookup, whose destructor rewinds the
 * select. Single writes bind a statement and hand it to Commit, while batches run several Commits
 * inside WriteAll's transaction. Without a connection the statements are null, so reads give their
 * fallback and writes do nothing. Failures go to the store's ReportFailure, not to the caller.
 * Lookups on a table share one select, so one must end before the next begins.
 */
#include "host/storage/StoreTable.h"

#include <sqlite3.h>

#include <type_traits>

#include "host/storage/SaveStore.h"

namespace {
// An empty view may have no data pointer, which SQLite would bind as NULL instead of empty text.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive until
  // Rewind clears the binding. The length is passed along, so the view needs no terminating null.
  sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string Failure(std::string_view what, sqlite3* db) { return std::string(what) + " (" + sqlite3_errmsg(db) + ")"; }

// A reset alone keeps the bindings, which would leave the statement pointing at text the caller
// may since have freed.
void Rewind(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}
}  // namespace

// Steps the select of one key and rewinds it when done, so no read transaction stays open.
class StoreTable::Lookup {
 public:
  Lookup(const StoreTable& table, std::string_view key) : statement_(WithKey(table.select_, key)) {
    if (!statement_) return;
    const int rc = sqlite3_step(statement_);
    // The type is taken before a getter reads the value, because a getter may convert the column
    // and leave its type undefined.
    if (rc == SQLITE_ROW)
      type_ = sqlite3_column_type(statement_, 0);
    else if (rc != SQLITE_DONE)
      table.store_.ReportFailure(Failure("cannot be read", table.store_.Handle()));
  }
  ~Lookup() {
    if (statement_) Rewind(statement_);
  }
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;

  bool Found() const { return type_ != kMissing; }
  bool Holds(int type) const { return type_ == type; }
  sqlite3_stmt* Row() const { return statement_; }

 private:
  static constexpr int kMissing = 0;  // no SQLite type has this number
  sqlite3_stmt* statement_;
  int type_ = kMissing;
};

void StoreTable::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// store_ must be initialised first, since Prepare reads the connection through it. The table name
// is joined into the SQL because a parameter cannot stand for an identifier. REPLACE swaps the
// whole row, so a key may change its value's type.
StoreTable::StoreTable(SaveStore& store, std::string_view table)
    : store_(store),
      select_(Prepare("SELECT value FROM " + std::string(table) + " WHERE key = ?1")),
      upsert_(Prepare("REPLACE INTO " + std::string(table) + " (key, value) VALUES (?1, ?2)")),
      delete_(Prepare("DELETE FROM " + std::string(table) + " WHERE key = ?1")),
      table_(table) {}

StoreTable::Statement StoreTable::Prepare(const std::string& sql) const {
  if (!store_.Handle()) return nullptr;
  sqlite3_stmt* statement = nullptr;
  // On failure SQLite leaves the statement null, which callers take as the sign to skip their
  // work. The persistent flag tells SQLite that the statement will be kept and reused.
  if (sqlite3_prepare_v3(store_.Handle(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    store_.ReportFailure(Failure("cannot be used", store_.Handle()));
  return Statement(statement);
}

sqlite3_stmt* StoreTable::WithKey(const Statement& statement, std::string_view key) {
  if (statement) BindText(statement.get(), 1, key);
  return statement.get();
}

bool StoreTable::Commit(sqlite3_stmt* statement) {
  // Outside an explicit transaction each statement commits on its own before step returns.
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  // The message is built before Rewind, as later calls on the connection can replace it.
  if (!done) store_.ReportFailure(Failure("cannot be written", store_.Handle()));
  Rewind(statement);
  return done;
}

bool StoreTable::Run(const char* sql) {
  if (sqlite3_exec(store_.Handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  store_.ReportFailure(Failure("cannot be written", store_.Handle()));
  return false;
}

bool StoreTable::HasKey(std::string_view key) const { return Lookup(*this, key).Found(); }

int32_t StoreTable::GetInt(std::string_view key, int32_t fallback) const {
  const Lookup lookup(*this, key);
  // A wider stored integer is cut to its low 32 bits: 4294967297 reads as 1. GetInteger returns it
  // whole.
  return lookup.Holds(SQLITE_INTEGER) ? sqlite3_column_int(lookup.Row(), 0) : fallback;
}

std::optional<int64_t> StoreTable::GetInteger(std::string_view key) const {
  const Lookup lookup(*this, key);
  if (!lookup.Holds(SQLITE_INTEGER)) return std::nullopt;
  return sqlite3_column_int64(lookup.Row(), 0);
}

float StoreTable::GetFloat(std::string_view key, float fallback) const {
  const Lookup lookup(*this, key);
  // There is no conversion between number types: a 3 written by SetInt gives the fallback here,
  // while 3.0f written by SetFloat is stored as a float and reads back.
  return lookup.Holds(SQLITE_FLOAT) ? static_cast<float>(sqlite3_column_double(lookup.Row(), 0)) : fallback;
}

std::string StoreTable::GetString(std::string_view key, std::string_view fallback) const {
  const Lookup lookup(*this, key);
  if (!lookup.Holds(SQLITE_TEXT)) return std::string(fallback);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(lookup.Row(), 0));
  // The byte count keeps any embedded nulls, and the copy is made before the lookup's destructor
  // rewinds the row.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(lookup.Row(), 0)));
}

void StoreTable::SetInt(std::string_view key, int32_t value) {
  if (sqlite3_stmt* statement = WithKey(upsert_, key)) {
    sqlite3_bind_int(statement, 2, value);
    Commit(statement);
  }
}

void StoreTable::SetInts(std::span<const std::pair<std::string_view, int32_t>> values) {
  WriteAll(values.size(), [&](std::size_t i) {
    // Never null here, because WriteAll returns early when there is no upsert.
    sqlite3_stmt* statement = WithKey(upsert_, values[i].first);
    sqlite3_bind_int(statement, 2, values[i].second);
    return statement;
  });
}

template <class Bound>
void StoreTable::WriteAll(std::size_t count, Bound bound) {
  // Taking the write lock up front: a deferred transaction could fail half-way on a busy store.
  if (count == 0 || !upsert_ || !Run("BEGIN IMMEDIATE")) return;
  bool written = true;
  // Stops at the first failure: if the second of three rows fails, the third is never bound and
  // the first is undone by the rollback below.
  for (std::size_t i = 0; i < count && written; ++i) written = Commit(bound(i));
  if (written && Run("COMMIT")) return;
  // SQLite may already have rolled back by itself after the failure.
  if (!sqlite3_get_autocommit(store_.Handle())) sqlite3_exec(store_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<StoreEntry> StoreTable::Entries() const {
  std::vector<StoreEntry> entries;
  // A statement of its own, finalized on return, so the listing leaves the shared select alone and
  // its read ends with the function.
  const Statement all = Prepare("SELECT key, value FROM " + table_ + " ORDER BY key");
  if (!all) return entries;
  int rc;
  while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
    StoreEntry entry{std::string(key, static_cast<size_t>(sqlite3_column_bytes(all.get(), 0))), int64_t{0}};
    switch (sqlite3_column_type(all.get(), 1)) {
      case SQLITE_INTEGER: entry.value = sqlite3_column_int64(all.get(), 1); break;
      case SQLITE_FLOAT: entry.value = sqlite3_column_double(all.get(), 1); break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 1));
        entry.value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(all.get(), 1)));
        break;
      }
      default: continue;  // the game writes no other kind of value
    }
    entries.push_back(std::move(entry));
  }
  if (rc != SQLITE_DONE) store_.ReportFailure(Failure("cannot be read", store_.Handle()));
  return entries;
}

// Only upserts, so keys that are not among the entries keep their present values.
void StoreTable::Restore(std::span<const StoreEntry> entries) {
  WriteAll(entries.size(), [&](std::size_t i) {
    sqlite3_stmt* statement = WithKey(upsert_, entries[i].key);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int64_t>) sqlite3_bind_int64(statement, 2, v);
          if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(statement, 2, v);
          // v refers into the entry itself, so the text bound without a copy is still there when
          // Commit steps the statement.
          if constexpr (std::is_same_v<T, std::string>) BindText(statement, 2, v);
        },
        entries[i].value);
    return statement;
  });
}

void StoreTable::SetFloat(std::string_view key, float value) {
  if (sqlite3_stmt* statement = WithKey(upsert_, key)) {
    // Widening to double is exact, so GetFloat's narrowing gives back the same float.
    sqlite3_bind_double(statement, 2, static_cast<double>(value));
    Commit(statement);
  }
}

void StoreTable::SetString(std::string_view key, std::string_view value) {
  if (sqlite3_stmt* statement = WithKey(upsert_, key)) {
    BindText(statement, 2, value);
    Commit(statement);
  }
}

void StoreTable::DeleteKey(std::string_view key) {
  // Deleting a missing key also ends in SQLITE_DONE and so counts as success.
  if (sqlite3_stmt* statement = WithKey(delete_, key)) Commit(statement);
}

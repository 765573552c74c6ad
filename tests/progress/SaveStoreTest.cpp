/*
 * Tests the save store on real files in a temporary folder. Values are written, the store is
 * closed by leaving a scope or by killing the process, and a second SaveStore on the same path
 * must read them back. Files that are not a usable store must be moved aside unchanged and
 * replaced by a fresh one. The last tests use the process-wide default store, which has to be
 * closed whenever the data folder changes.
 */
#include "host/storage/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>

#include "host/storage/DataFolder.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempFolder.h"

namespace {
// Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The files beside the store that hold moved-aside stores (their journals aside).
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
      found.push_back(entry.path());
  }
  return found;
}

class SaveStoreTest : public testing::Test {
 protected:
  // Declared before file_, whose initializer uses it; members are built in this order.
  TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.db";
  LogRecorder log_;
};

TEST_F(SaveStoreTest, ValuesKeepTheirTypesAcrossReopening) {
  {
    // The inner scope closes this store, so the reads further down come from the file and not from
    // memory.
    SaveStore store(file_);
    StoreTable& saves = store.Saves();
    saves.SetInt("StageIndex", 7);
    saves.SetInt("Money", 10);
    // A second write to the same key must replace the first: 25 is expected later, not 10.
    saves.SetInt("Money", 25);
    saves.SetInt("Lowest", INT32_MIN);
    saves.SetInt("Highest", INT32_MAX);
    saves.SetFloat("LastCurHP", -0.125f);
    // Needs the full precision of a float; printing it with six digits would bring back 1e-30.
    saves.SetFloat("Tiny", 1.0000001e-30f);
    // The quotes and the semicolon would break the statement if the value were pasted into the SQL
    // text instead of being bound.
    saves.SetString("Quote", "it's \"quoted\"'); DROP TABLE saves; --");
    saves.SetString("Empty", "");
    saves.SetString("", "empty key");
    saves.SetInt("Gone", 1);
    saves.DeleteKey("Gone");
    store.Preferences().SetString("StageIndex", "a preference of the same name");
  }
  SaveStore store(file_);
  const StoreTable& saves = store.Saves();
  EXPECT_EQ(saves.GetInt("StageIndex", -1), 7);
  EXPECT_EQ(saves.GetInt("Money", -1), 25);
  EXPECT_EQ(saves.GetInt("Lowest", 0), INT32_MIN);
  EXPECT_EQ(saves.GetInt("Highest", 0), INT32_MAX);
  EXPECT_EQ(saves.GetFloat("LastCurHP", 0), -0.125f);
  EXPECT_EQ(saves.GetFloat("Tiny", 0), 1.0000001e-30f);
  EXPECT_EQ(saves.GetString("Quote", ""), "it's \"quoted\"'); DROP TABLE saves; --");
  EXPECT_TRUE(saves.HasKey("Empty"));
  EXPECT_EQ(saves.GetString("Empty", "fallback"), "");
  EXPECT_EQ(saves.GetString("", ""), "empty key");
  EXPECT_FALSE(saves.HasKey("Gone"));
  EXPECT_EQ(saves.GetInt("Gone", -1), -1);
  EXPECT_FALSE(saves.HasKey("Never"));
  // A key read as another type than it was written with gives the fallback.
  EXPECT_EQ(saves.GetString("StageIndex", "fallback"), "fallback");
  EXPECT_EQ(saves.GetFloat("StageIndex", -1.0f), -1.0f);
  EXPECT_EQ(saves.GetInt("LastCurHP", -1), -1);
  EXPECT_EQ(store.Preferences().GetString("StageIndex", ""), "a preference of the same name");
  EXPECT_FALSE(store.Preferences().HasKey("Money"));
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveStoreTest, ValueWrittenRightBeforeTheProcessIsKilledIsKept) {
  // The store is first opened in the child, because an SQLite connection must not be carried
  // across a fork.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SaveStore store(file_);
    store.Saves().SetInt("Money", 1);
    store.Saves().SetInt("Money", 1234);
    store.Preferences().SetString("PREF_IDCU", "device");
    // SIGKILL cannot be caught and runs no destructors, so the store is never closed, and the
    // child does not go on into the parent's checks.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Makes sure the child died from its own kill and not from an earlier crash, which could have
  // come before the writes.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The kill left the journal unmerged: reopening has to recover from it.
  ASSERT_TRUE(std::filesystem::exists(file_.string() + "-wal"));

  SaveStore store(file_);
  EXPECT_EQ(store.Saves().GetInt("Money", -1), 1234);
  EXPECT_EQ(store.Preferences().GetString("PREF_IDCU", ""), "device");
  EXPECT_TRUE(log_.Lines().empty());
}

// A way to spoil a store: make receives a path where no file exists yet and leaves an unusable one
// there.
struct InvalidStore {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

std::ostream& operator<<(std::ostream& out, const InvalidStore& c) { return out << c.name; }

// Returns void because ASSERT_EQ needs it. A failure ends only this function, not the calling
// test.
void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

const InvalidStore kInvalidStores[] = {
    {"GarbageBytes", [](const std::filesystem::path& file) { WriteBytes(file, std::string(5000, '\x5a')); }},
    {"TextFile", [](const std::filesystem::path& file) { WriteBytes(file, "StageIndex=3\nMoney=120\n"); }},
    {"TruncatedStore",
     [](const std::filesystem::path& file) {
       {
         // The 300 values take 30,000 bytes, so halving the file loses real content. The store is
         // closed before the cut, which lets SQLite merge the journal into the main file first.
         SaveStore store(file);
         for (int i = 0; i < 300; ++i) store.Saves().SetString("key" + std::to_string(i), std::string(100, 'v'));
       }
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"OtherProgramsDatabase",
     [](const std::filesystem::path& file) { RunSql(file, "CREATE TABLE scores (player TEXT, points INTEGER)"); }},
    {"StoreMissingATable",
     [](const std::filesystem::path& file) {
       { SaveStore store(file); }
       RunSql(file, "DROP TABLE preferences");
     }},
    // Every write would add a row and reads would find the oldest.
    {"TableWithoutItsKey",
     [](const std::filesystem::path& file) {
       { SaveStore store(file); }
       RunSql(file, "DROP TABLE saves; CREATE TABLE saves (key TEXT, value)");
     }},
    {"KeyOnAnotherColumn",
     [](const std::filesystem::path& file) {
       { SaveStore store(file); }
       // With the key on the value column, two names could not share a value while one name could
       // appear twice.
       RunSql(file, "DROP TABLE saves; CREATE TABLE saves (key TEXT NOT NULL, value PRIMARY KEY)");
     }},
};

// The plain fixture has no parameter, so WithParamInterface adds GetParam() to it.
class SaveStoreInvalidFile : public SaveStoreTest, public testing::WithParamInterface<InvalidStore> {};

TEST_P(SaveStoreInvalidFile, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
  GetParam().make(file_);
  // Read before any store opens the spoilt file, to compare with the copy that is moved aside.
  const std::string bytes = ReadBytes(file_);
  // Some of the makers open a SaveStore themselves; only lines from the opening below should
  // count.
  log_.Clear();
  {
    SaveStore store(file_);
    ASSERT_EQ(log_.Lines().size(), 1u);
    const std::vector<std::filesystem::path> aside = MovedAside(folder_.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_NE(log_.Lines()[0].find(file_.string()), std::string::npos) << log_.Lines()[0];
    EXPECT_NE(log_.Lines()[0].find(aside[0].string()), std::string::npos) << log_.Lines()[0];

    // The truncated case had written key0, so this shows that the fresh store takes nothing over
    // from the old file.
    EXPECT_FALSE(store.Saves().HasKey("key0"));
    store.Saves().SetInt("StageIndex", 3);
  }
  SaveStore store(file_);
  EXPECT_EQ(store.Saves().GetInt("StageIndex", -1), 3);
  // Still the one line from the first opening: the fresh store is accepted as valid the second
  // time.
  EXPECT_EQ(log_.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveStoreInvalidFile, testing::ValuesIn(kInvalidStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, SecondInvalidFileDoesNotReplaceTheFirstMovedAside) {
  WriteBytes(file_, "first garbage");
  { SaveStore store(file_); }
  WriteBytes(file_, "second garbage");
  { SaveStore store(file_); }
  std::vector<std::string> contents;
  for (const auto& aside : MovedAside(folder_.Path())) contents.push_back(ReadBytes(aside));
  // A directory is listed in no fixed order, so the contents are sorted before comparing.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
  EXPECT_EQ(log_.Lines().size(), 2u);
}

// Closes the default store and clears the override after each test, since both outlive the fixture
// and would otherwise point later tests at a deleted folder.
class DefaultStoreTest : public SaveStoreTest {
 protected:
  void TearDown() override {
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
  }
};

TEST_F(DefaultStoreTest, LivesInTheDataFolderCreatedOnFirstUse) {
  const std::filesystem::path data = folder_.Path() / "deep" / "data";
  DataFolder::SetOverride(data);
  // Drops a default store that an earlier test may have left open, so that the next Default()
  // opens in the new folder.
  SaveStore::CloseDefault();
  SaveStore::Default().Saves().SetInt("TutoCount", 2);
  // Closing here makes the last read reopen the file.
  SaveStore::CloseDefault();
  EXPECT_TRUE(std::filesystem::exists(data / "save.db"));
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("TutoCount", -1), 2);
}

TEST_F(DefaultStoreTest, UnwritableFolderLosesWritesWithOneLogLine) {
  // A folder inside a plain file cannot be made even by root.
  WriteBytes(folder_.Path() / "plain", "not a folder");
  DataFolder::SetOverride(folder_.Path() / "plain" / "data");
  SaveStore::CloseDefault();
  StoreTable& saves = SaveStore::Default().Saves();
  saves.SetInt("Money", 20);
  saves.SetFloat("LastCurHP", 1.5f);
  SaveStore::Default().Preferences().SetString("retentionStamp", "x");
  saves.DeleteKey("Money");
  EXPECT_FALSE(saves.HasKey("Money"));
  EXPECT_EQ(saves.GetInt("Money", 10), 10);
  // Money was deleted above, so its absence alone proves little. This key was written and never
  // deleted, so getting the fallback shows that the write was lost.
  EXPECT_EQ(SaveStore::Default().Preferences().GetString("retentionStamp", "none"), "none");
  // The failed opening, three writes and a delete together leave a single line, not one each.
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("progress will not be kept"), std::string::npos) << log_.Lines()[0];
}
}  // namespace

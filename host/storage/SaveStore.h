#pragma once
// The save store: an SQLite database in the data folder with two tables of typed values, the saves and the
// preferences. A crash or kill at any moment leaves the last committed values. A file that is not a valid store
// is moved aside with a timestamp and a fresh store started; a store that cannot be opened or written loses its
// writes, reported by one log line.
#include <filesystem>
#include <memory>
#include <string_view>

#include "host/storage/StoreTable.h"

struct sqlite3;

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path file);
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // The game's store, "save.db" in the data folder, opened at first use.
  static SaveStore& Default();
  // Closes the game's store; the next Default() opens it again in the data folder of that moment.
  static void CloseDefault();

  StoreTable& Saves() { return saves_; }
  StoreTable& Preferences() { return preferences_; }

 private:
  friend class StoreTable;
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  Connection Open();
  Connection OpenFile();
  void Configure(sqlite3* db);
  Connection StartFresh(Connection db);
  bool MoveAside(Connection db, std::string_view reason);
  // Logs the first failure only: every later write would fail for the same reason.
  void ReportFailure(std::string_view what);
  sqlite3* Handle() const { return db_.get(); }

  std::filesystem::path file_;
  bool reported_ = false;
  Connection db_;  // null when the store could not be opened; outlives the tables' statements
  StoreTable saves_;
  StoreTable preferences_;
};

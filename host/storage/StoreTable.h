#pragma once
// One table of the save store's database: typed values (32-bit integer, float, text) under text keys.
// Every write is its own committed transaction; SetInts writes several keys in one. A key read as another type
// than it was written with reads as the fallback, as does every key of a store that could not be opened.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class SaveStore;
struct sqlite3_stmt;

// One key and its value as the table holds it (integers at their full width, floats as doubles).
struct StoreEntry {
  std::string key;
  std::variant<int64_t, double, std::string> value;
  bool operator==(const StoreEntry&) const = default;
};

class StoreTable {
 public:
  StoreTable(SaveStore& store, std::string_view table);

  bool HasKey(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // The stored integer at its full width, for checking a value before it is narrowed; nothing when the key is
  // missing or holds no integer.
  std::optional<int64_t> GetInteger(std::string_view key) const;

  void SetInt(std::string_view key, int32_t value);
  // All of them or none: a crash in the middle leaves the table as it was before.
  void SetInts(std::span<const std::pair<std::string_view, int32_t>> values);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Every key with its value, in key order: the table as a recording keeps it.
  std::vector<StoreEntry> Entries() const;
  // Writes entries read by Entries back, all of them or none.
  void Restore(std::span<const StoreEntry> entries);

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;
  class Lookup;

  Statement Prepare(const std::string& sql) const;
  // The statement with the key bound as its first parameter, or null when the store is unavailable.
  static sqlite3_stmt* WithKey(const Statement& statement, std::string_view key);
  // Steps a write and rewinds it; false (reported once) when it fails.
  bool Commit(sqlite3_stmt* statement);
  // Runs a statement of the transaction around SetInts; false (reported once) when it fails.
  bool Run(const char* sql);
  // Upserts `count` rows in one transaction; bound(i) gives the upsert with row i bound.
  template <class Bound>
  void WriteAll(std::size_t count, Bound bound);

  SaveStore& store_;
  // Compiled once: every call only binds and steps.
  Statement select_;
  Statement upsert_;
  Statement delete_;
  std::string table_;
};

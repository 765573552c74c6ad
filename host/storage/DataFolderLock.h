#pragma once
// Keeps the data folder to one copy of the game: two copies on one save would each overwrite the other's
// progress. The lock is advisory (flock on a file in the folder) and the system drops it when the process ends,
// however it ends.
#include <filesystem>
#include <string>

class DataFolderLock {
 public:
  enum class Outcome { Held, InUse, Unavailable };

  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Held for as long as this object lives; InUse when another process holds it; Unavailable, with the reason,
  // when the lock file cannot be made or locked at all.
  Outcome Acquire(const std::filesystem::path& folder, std::string& error);

 private:
  int fd_ = -1;
};

/*
 * Takes an exclusive flock without waiting and keeps the descriptor open, since closing it
 * releases the lock.
 */
#include "host/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  const std::filesystem::path file = folder / "slashbound.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = file.string() + ": " + std::strerror(errno);
    return Outcome::Unavailable;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first because close may change errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Outcome::InUse;
    error = file.string() + ": " + std::strerror(why);
    return Outcome::Unavailable;
  }
  // An earlier lock is released only once the new one is held, so a failed call leaves it in
  // place.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Outcome::Held;
}

#pragma once
// The slashbound program started as a child process, its output kept in files, for tests of what only a whole
// process shows: exit statuses, messages, locks, kills.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"

struct ProgramSetup {
  ProgramSetup(std::vector<std::string> arguments) : args(std::move(arguments)) {}
  std::vector<std::string> args;
  std::vector<std::string> unsetEnv;    // names removed from the test's environment
  std::vector<std::string> setEnv;      // "NAME=value" entries, in place of the test's own of those names
  std::filesystem::path workingFolder;  // the test's own when empty
  std::filesystem::path stdoutFile;     // a file of the program's output kept here when empty
};

class Program {
 public:
  explicit Program(const ProgramSetup& setup);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0; }
  // Not yet ended; leaves the end to Wait.
  bool Running() const;
  // Waits for the end (a hung program is killed after the timeout); the exit status, or 128 + the signal.
  int Wait(double timeoutSeconds = 60);
  void Kill();
  std::string Out() const;
  std::string Err() const;

 private:
  TempFolder output_;
  pid_t pid_ = -1;
  int status_ = -1;
};

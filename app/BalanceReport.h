#pragma once
// The balance report of a headless run: a CSV file with a header and one row per stage attempt, each written
// out as soon as the attempt ends, so that a run cut short keeps every row it played. Each row also says how
// much memory the process holds, for long runs.
#include <cstdio>
#include <memory>
#include <string>

struct StageAttempt;

class BalanceReport {
 public:
  // False, with the reason in error, when the file cannot be made or its header cannot be written.
  bool Open(const std::string& path, std::string& error);
  // A row for the attempt; after the first failed write the rest are dropped and Close reports it.
  void Write(const StageAttempt& attempt);
  // False, with the reason, when any row did not reach the file.
  bool Close(std::string& error);

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string path_;
  std::string failure_;
};

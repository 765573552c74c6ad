#include "app/BalanceReport.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "app/RunMonitor.h"

namespace {
constexpr const char* kHeader =
    "stage,small_stage,result,deaths,kills,coins_earned,coins_spent,attack_level,health_level,sp_level,seconds,"
    "run_seconds,rss_kib,peak_rss_kib\n";

const char* OutcomeName(StageAttempt::Outcome o) {
  switch (o) {
    case StageAttempt::Outcome::Won: return "won";
    case StageAttempt::Outcome::Lost: return "lost";
    case StageAttempt::Outcome::Unfinished: break;
  }
  return "unfinished";
}

// What the process holds now and the most it has held, in KiB, from /proc/self/status; -1 where the system
// does not tell. The kernel moves its peak on lazily: what is held now is a peak too.
void ResidentKib(long long& now, long long& peak) {
  now = peak = -1;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) now = std::atoll(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atoll(line.c_str() + 6);
  }
  peak = std::max(peak, now);
}
}  // namespace

bool BalanceReport::Open(const std::string& path, std::string& error) {
  path_ = path;
  file_.reset(std::fopen(path.c_str(), "w"));
  if (!file_) {
    error = "cannot write the report " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  if (std::fputs(kHeader, file_.get()) < 0 || std::fflush(file_.get()) != 0) {
    error = "cannot write the report " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

void BalanceReport::Write(const StageAttempt& a) {
  if (!file_ || !failure_.empty()) return;
  long long rss = 0, peak = 0;
  ResidentKib(rss, peak);
  const int printed =
      std::fprintf(file_.get(), "%d,%d,%s,%d,%d,%lld,%lld,%d,%d,%d,%.1f,%.1f,%lld,%lld\n", a.stage, a.smallReached,
                   OutcomeName(a.outcome), a.deaths, a.kills, a.coinsEarned, a.coinsSpent, a.attackLevel + 1,
                   a.hpLevel + 1, a.spLevel + 1, a.seconds, a.runSeconds, rss, peak);
  // Each row goes out at once: a run that ends early keeps what it played.
  if (printed < 0 || std::fflush(file_.get()) != 0)
    failure_ = "the report " + path_ + " lost rows (" + std::strerror(errno) + ")";
}

bool BalanceReport::Close(std::string& error) {
  if (!file_) return true;
  const bool closed = std::fclose(file_.release()) == 0;
  if (failure_.empty() && !closed)
    failure_ = "the report " + path_ + " was not completed (" + std::strerror(errno) + ")";
  error = failure_;
  return failure_.empty();
}

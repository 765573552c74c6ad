#pragma once
// Records the engine's log lines for as long as it lives.
#include <string>
#include <vector>

#include "host/log/Log.h"

class LogRecorder {
 public:
  LogRecorder() {
    Log::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogRecorder() { Log::SetSink({}); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

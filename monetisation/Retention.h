#pragma once
// The player's install day: whole days since the local midnight of the first run, kept in the preference
// "retentionStamp". Worked out once per run, so it does not tick over at midnight while the game stays open.
#include <chrono>
#include <cstdint>
#include <functional>

#include "host/scene/Component.h"

class Retention : public Component {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  // The wall clock; tests put theirs in. Null is the engine's.
  static inline Clock clock;

  int32_t day = -1;

  void Awake() override;
  int32_t Day();
  // Today's local date and time with the hour set and the minutes at 0 (seconds and fractions kept), as the
  // stamp stores it: local wall-clock microseconds counted from 1970-01-01 00:00.
  static int64_t GetToday(int hour);

 private:
  static int64_t LocalNow();
  void ComputeDay();
};

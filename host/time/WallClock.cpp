/*
 * Sums two real-time counters in seconds onto a start stamp in microseconds, all from the current
 * TimeState, so the result stands still until that state changes.
 */
#include "host/time/WallClock.h"

#include "host/time/Time.h"

namespace WallClock {
std::chrono::system_clock::time_point Now() {
  const TimeState* time = TimeState::current;
  if (!time) return std::chrono::system_clock::now();
  const auto since = std::chrono::microseconds(time->wallStart) +
                     std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::duration<double>(time->realtime + time->pausedRealtime));
  // system_clock's tick varies by platform, hence the explicit cast.
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}
}  // namespace WallClock

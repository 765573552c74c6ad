#pragma once
// The date and time as the game reads them: the wall clock at start-up moved on by the engine's real time,
// pauses included, so a run played back from a recording sees the days and times the recorded run saw. The
// system's clock when no engine runs.
#include <chrono>

namespace WallClock {
std::chrono::system_clock::time_point Now();
}  // namespace WallClock

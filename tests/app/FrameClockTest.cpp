#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <vector>

#include "app/FrameClock.h"
#include "host/time/Time.h"
#include "tests/support/TenthWait.h"
#include "tests/support/TestWorld.h"

namespace {
// Frames of a period, their starts read up to `stray` either side of it (sleeps and the scheduler leave them
// so), and perhaps one long frame.
struct Pacing {
  const char* name;
  double period;
  double stray = 0;
  int hitchAt = -1;
  double hitch = 0;
  bool onTheGrid = false;  // every frame should count as exactly one period
  friend void PrintTo(const Pacing& p, std::ostream* os) { *os << p.name; }
};

class FrameClockPacing : public testing::TestWithParam<Pacing> {};
}  // namespace

// Game time never strays from the wall clock by more than the snap; on the grid a 0.1 s wait is six frames.
TEST_P(FrameClockPacing, GameTimeKeepsToTheWallClockAndPacedFramesAreWhole) {
  const Pacing& p = GetParam();
  TestWorld world;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> stray(-p.stray, p.stray);
  FrameClock clock;
  std::vector<TenthWait*> waits;
  double start = 0, wall = 0, game = 0;
  for (int f = 0; f < 600; ++f) {
    const double next = f == p.hitchAt ? start + p.hitch : (f + 1) * p.period + stray(rng);
    const double counted = clock.Count(next - start);
    wall += next - start;
    start = next;
    game += counted;
    ASSERT_LE(std::fabs(game - wall), FrameClock::kSnap + 1e-9) << "frame " << f;
    if (p.onTheGrid) {
      ASSERT_NEAR(counted, FrameClock::kPeriod, 1e-12) << "frame " << f;
    }
    if (f % 10 == 0) waits.push_back(world.Make("wait")->AddComponent<TenthWait>());
    world.engine().Frame(static_cast<float>(counted));
  }
  if (!p.onTheGrid) return;
  for (const TenthWait* w : waits) {
    if (w->ended >= 0) {
      EXPECT_EQ(w->ended - w->began, 6) << "wait begun on frame " << w->began;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameClockPacing,
                         testing::Values(Pacing{"PacedAndReadAMillisecondOff", FrameClock::kPeriod, 0.001, -1, 0, true},
                                         Pacing{"ALittleShortEveryFrame", 0.0162},
                                         Pacing{"ADisplayOf59Point94Hertz", 1.001 / 60.0, 0.001},
                                         Pacing{"ASlowRenderer", 0.08},
                                         Pacing{"AHitchAmongPacedFrames", FrameClock::kPeriod, 0.001, 300, 0.045}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frames start on the grid; one that ends late moves the grid instead of hurrying the next.
TEST(FrameClock, RestsUntilTheNextFrameIsDue) {
  FrameClock clock;
  const double p = FrameClock::kPeriod;
  EXPECT_NEAR(clock.Rest(0.005), p - 0.005, 1e-12);
  EXPECT_NEAR(clock.Rest(p + 0.012), p - 0.012, 1e-12);
  EXPECT_EQ(clock.Rest(2 * p + 0.030), 0) << "late: no rest";
  EXPECT_NEAR(clock.Rest(2 * p + 0.031), p - 0.001, 1e-12) << "the grid moved to the late frame's end";
}

// A replay's frames are due at their recorded frame times, uneven as a window's were.
TEST(FrameClock, RestsForTheGivenPeriodOfEachFrame) {
  FrameClock clock;
  EXPECT_NEAR(clock.Rest(0.004, 0.020), 0.016, 1e-12);
  EXPECT_NEAR(clock.Rest(0.021, 0.010), 0.009, 1e-12) << "due 0.030, the sum of the two periods";
  EXPECT_EQ(clock.Rest(0.050, 0.015), 0) << "late for 0.045: no rest";
  EXPECT_NEAR(clock.Rest(0.051, 0.016), 0.015, 1e-12) << "the grid moved to the late frame's end";
}

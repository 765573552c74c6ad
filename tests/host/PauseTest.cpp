/*
 * Runs a component that advances by scaled time, real time, frames and fixed steps, and checks
 * that a pause holds its progress still without costing it anything afterwards. Its state and the
 * clocks are gathered into one comparable snapshot. The pause tests compare snapshots taken
 * before, during and after a pause, and against a run of the same length without one. A last test
 * checks that a muted audio source keeps its playback position and that switched-off haptics count
 * no pulses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <vector>

#include "host/audio/AudioSource.h"
#include "host/audio/AudioWorld.h"
#include "host/haptics/Haptics.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/time/Time.h"
#include "host/time/WallClock.h"
#include "host/tweens/Tween.h"
#include "tests/support/TestWorld.h"

namespace {
// Everything that moves on one of the game's clocks: tweens on scaled and on real time, routines waiting scaled
// seconds, real seconds and frames, fixed steps and a body they move.
class Clockwork : public Component {
 public:
  float scaledTween = 0, realTween = 0;
  int scaledTicks = 0, realTicks = 0, frameTicks = 0, fixedSteps = 0;
  int updates = 0;
  float largestDelta = 0;  // of Update, scaled or not, since the last reset

  void Start() override {
    Tweens::To([this] { return scaledTween; }, [this](float v) { scaledTween = v; }, 100, 10).SetTarget(this);
    Tweens::To([this] { return realTween; }, [this](float v) { realTween = v; }, 100, 10)
        .SetUpdate(true)
        .SetTarget(this);
    StartCoroutine(Scaled());
    StartCoroutine(Real());
    StartCoroutine(Frames());
  }
  void Update() override {
    ++updates;
    // Taking the larger of the two deltas lets one comparison with 0 cover both clocks. At time
    // scale 0 the scaled delta alone would prove nothing about a pause.
    largestDelta = std::max({largestDelta, Time::deltaTime(), Time::unscaledDeltaTime()});
  }
  void FixedUpdate() override { ++fixedSteps; }

 private:
  Routine Scaled() {
    for (;;) {
      co_await WaitForSeconds{0.1f};
      ++scaledTicks;
    }
  }
  Routine Real() {
    for (;;) {
      co_await WaitForSecondsRealtime{0.1f};
      ++realTicks;
    }
  }
  Routine Frames() {
    for (;;) {
      co_await NextFrame{};
      ++frameTicks;
    }
  }
};

struct Reading {
  float scaledTween, realTween;
  int scaledTicks, realTicks, frameTicks, fixedSteps;
  float x;
  double time, unscaledTime, realtime;
  float timeScale;
  // Compares floats and doubles exactly, without tolerance, so the smallest advance during a pause
  // counts as a difference.
  bool operator==(const Reading&) const = default;
};

// Lets the test framework print a failed comparison in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << "tweens " << r.scaledTween << "/" << r.realTween << ", ticks " << r.scaledTicks << "/" << r.realTicks
             << "/" << r.frameTicks << ", fixed " << r.fixedSteps << ", x " << r.x << ", clocks " << r.time << "/"
             << r.unscaledTime << "/" << r.realtime << ", scale " << r.timeScale;
}

// A world with the clockwork at a time scale, run `before` frames, paused for `paused` frames (each frame's
// reading kept in `during`), then run `after` frames.
struct ClockworkWorld {
  TestWorld world;
  Clockwork* clock = nullptr;

  explicit ClockworkWorld(float timeScale) {
    GameObject* obj = world.Make("Clockwork");
    clock = obj->AddComponent<Clockwork>();
    // At one unit per second along x, the body's position shows whether physics steps have moved
    // it.
    obj->AddComponent<Rigidbody>()->velocity = Vector3(1, 0, 0);
    obj->AddComponent<SphereCollider>();
    world.SetTimeScale(timeScale);
  }
  // Includes the time scale itself, so a pause that worked by overwriting the game's own scale
  // would show up as a changed reading.
  Reading Read() const {
    const TimeState& t = Time::Now();
    return {clock->scaledTween,
            clock->realTween,
            clock->scaledTicks,
            clock->realTicks,
            clock->frameTicks,
            clock->fixedSteps,
            clock->transform->position().x,
            t.scaledTime,
            t.unscaledTime,
            t.realtime,
            t.timeScale};
  }
};

class Pausing : public ::testing::TestWithParam<float> {};

class Pauser : public Component {
 public:
  // Set by the test between steps; the pause then falls inside the next Update, in the middle of a
  // frame.
  bool now = false;
  void Update() override {
    if (now) Time::SetPaused(true);
  }
};

// Time scales the game sets itself: normal, slow motion, and panels that stop the fight.
INSTANTIATE_TEST_SUITE_P(TimeScales, Pausing, ::testing::Values(1.0f, 0.1f, 0.0f));

TEST_P(Pausing, NothingMovesWhileThePauseLastsAndAfterItTheGameGoesOnAsIfThoseFramesHadNotBeen) {
  Reading unpaused{};
  {
    // The inner block ends this world before the second one is built, as both are read through the
    // same static Time. Its 120 frames match the 50 + 70 unpaused frames of the other run.
    ClockworkWorld reference(GetParam());
    reference.world.Step(120);
    unpaused = reference.Read();
  }
  // Real ticks are checked because scaled ones stay at 0 when the time scale is 0.
  ASSERT_GT(unpaused.realTicks, 0) << "the clockwork runs";
  ClockworkWorld run(GetParam());
  run.world.Step(50);
  Time::SetPaused(true);
  // Set between frames, as the focus loss does: the next frame is the first to stand.
  const Reading atPause = run.Read();
  const auto wallAtPause = WallClock::Now();
  const int updates = run.clock->updates;
  // Cleared here because the 50 running frames have already left a non-zero delta in it.
  run.clock->largestDelta = 0;
  for (int i = 0; i < 200; ++i) {
    run.world.Step();
    ASSERT_EQ(run.Read(), atPause) << "paused frame " << i;
  }
  EXPECT_EQ(run.clock->updates, updates + 200) << "hooks still run, so the pause card can work";
  EXPECT_EQ(run.clock->largestDelta, 0) << "with no time in them";
  EXPECT_TRUE(Time::paused());
  EXPECT_NEAR(std::chrono::duration<double>(WallClock::Now() - wallAtPause).count(), 200 * run.world.frameTime, 1e-3)
      << "the date and time go on";
  Time::SetPaused(false);
  run.world.Step(70);
  EXPECT_EQ(run.Read(), unpaused);
}

TEST(PauseTiming, APauseSetDuringAFrameLetsThatFrameFinishWithItsTime) {
  ClockworkWorld run(1);
  run.world.Step(10);
  auto* pauser = run.world.Make("Pauser")->AddComponent<Pauser>();
  // Gives the new component a frame in the world before the baseline is read, so the two readings
  // differ by just the frame that pauses.
  run.world.Step();
  const Reading before = run.Read();
  pauser->now = true;
  run.world.Step();
  const Reading paused = run.Read();
  EXPECT_GT(paused.realTween, before.realTween) << "the frame that paused still tweened";
  EXPECT_EQ(paused.frameTicks, before.frameTicks + 1);
  // From the following frame on the pause holds, so five more frames must leave the reading
  // exactly as it was.
  run.world.Step(5);
  EXPECT_EQ(run.Read(), paused);
}

// The source plays 30 frames aloud and 30 muted, and must stand at one second of its two-second
// clip. Unmuting shows in the next snapshot without another step. Of the four haptic calls the two
// made while disabled are dropped, leaving one light and one medium pulse.
TEST(Muting, AMutedSourceIsSilentButKeepsItsPlaceAndSwitchedOffHapticsGiveNoPulse) {
  TestWorld world;
  auto* source = world.Make("Source")->AddComponent<AudioSource>();
  source->clip =
      std::make_shared<const AudioClip>(AudioClip{"tone", std::vector<float>(AudioClip::kSampleRate * 2, 0.25f)});
  source->volume = 0.5f;
  source->Play();
  world.Step(30);
  source->mute = true;
  world.Step(30);
  std::vector<VoiceState> voices;
  AudioWorld::Current().Snapshot(voices);
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].volume, 0);
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f) << "a muted source plays on unheard";
  source->mute = false;
  AudioWorld::Current().Snapshot(voices);
  EXPECT_EQ(voices[0].volume, 0.5f);

  Haptics::LightImpact();
  Haptics::SetEnabled(false);
  Haptics::LightImpact();
  Haptics::MediumImpact();
  Haptics::SetEnabled(true);
  Haptics::MediumImpact();
  EXPECT_EQ(Haptics::lightCount(), 1);
  EXPECT_EQ(Haptics::mediumCount(), 1);
}
}  // namespace

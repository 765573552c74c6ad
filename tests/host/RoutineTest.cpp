/*
 * Checks on which frame, and in what order, coroutines start, wait, resume and end. Runner holds
 * the routines under test, and each adds a note to steps as it gets to a certain point. A test
 * starts them, steps a TestWorld and compares the notes with the expected list, or lets
 * FramesUntil turn a note into a number of frames. The notes pile up for as long as the Runner
 * lives, so a test with several parts clears them in between. Phases runs an action inside a
 * chosen callback, for waits that begin in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/Prefab.h"
#include "host/time/Time.h"
#include "host/tweens/Tween.h"
#include "tests/support/Recorder.h"
#include "tests/support/TenthWait.h"
#include "tests/support/TestWorld.h"

namespace {
// Runs whatever routine a test hands it and notes its steps.
class Runner : public Component {
 public:
  std::vector<std::string> steps;
  // Off by default, so that physics steps don't fill the list; switched on, the "fixed" notes show
  // the order of a physics step and a waiter.
  bool noteFixed = false;
  void FixedUpdate() override {
    if (noteFixed) steps.push_back("fixed");
  }

  Routine Timed(float seconds, bool realTime) {
    steps.push_back("begin");
    if (realTime)
      co_await WaitForSecondsRealtime{seconds};
    else
      co_await WaitForSeconds{seconds};
    steps.push_back("end");
  }
  // Notes frame0 at once and one more in each later frame. It also waits after its last note, so
  // even Frames(1) is still running when StartCoroutine returns.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      steps.push_back("frame" + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine AfterPhysics() {
    co_await WaitForFixedUpdate{};
    steps.push_back("after physics");
  }
  Routine Child() {
    steps.push_back("child begin");
    co_await WaitForSeconds{0.1f};
    steps.push_back("child end");
  }
  Routine Parent() {
    steps.push_back("parent begin");
    // The child's first step runs within this await, so "child begin" is noted before the parent
    // first suspends.
    co_await Child();
    steps.push_back("parent end");
  }
  Routine TurnsItselfOff() {
    co_await NextFrame{};
    gameObject->SetActive(false);
    steps.push_back("after deactivation");  // still runs: the frame is freed once the routine suspends
    co_await NextFrame{};
    steps.push_back("never");
  }
  // Calls the action a frame later, from inside the routine.
  Routine Then(std::function<void()> action) {
    // Without this wait the action would run inside the caller's StartCoroutine, not while
    // routines are being resumed.
    co_await NextFrame{};
    action();
  }
  // Twice: after the seconds, notes the name in each of the frames.
  Routine Named(std::string name, float seconds, int frames) {
    for (int round = 0; round < 2; ++round) {
      co_await WaitForSeconds{seconds};
      for (int i = 0; i < frames; ++i) {
        steps.push_back(name);
        co_await NextFrame{};
      }
    }
  }
  Routine Starter() {
    co_await NextFrame{};
    // The new routine runs up to its first wait inside this call, so "frame0" comes before
    // "started".
    StartCoroutine(Frames(2));
    steps.push_back("started");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Must stay above runner: members are initialised in the order they are declared, and runner is
  // made in this world.
  TestWorld world;
  Runner* runner = world.Make("runner")->AddComponent<Runner>();
  // Looks before it steps, so a note already there gives 0 and otherwise the result is the number
  // of frames stepped. It searches the whole list, so an old note of the same name would be found
  // at once.
  int FramesUntil(const char* step, int limit = 2000) {
    for (int f = 0; f < limit; ++f) {
      if (std::find(runner->steps.begin(), runner->steps.end(), step) != runner->steps.end()) return f;
      world.Step();
    }
    return -1;
  }
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsSynchronously) {
  runner->StartCoroutine(runner->Timed(1, false));
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, ScaledAndRealTimeWaitsUnderTimeScales) {
  struct Case {
    float scale;
    bool realTime;
    float seconds;
    int frames;  // at 60 frames per second; -1 = never within the limit
  };
  // At scale 0.1, a scaled wait of 0.1 s takes a full second, which is 60 frames. A real-time wait
  // of 0.5 s takes 30 whatever the scale, and a scaled one at scale 0 never ends.
  const Case cases[] = {
      {1.0f, false, 0.5f, 30}, {0.1f, false, 0.1f, 60}, {0.0f, false, 0.1f, -1},
      {0.0f, true, 0.5f, 30},  {0.1f, true, 0.5f, 30},
  };
  for (const Case& c : cases) {
    runner->steps.clear();
    world.SetTimeScale(c.scale);
    runner->StartCoroutine(runner->Timed(c.seconds, c.realTime));
    EXPECT_EQ(FramesUntil("end", 300), c.frames) << "scale " << c.scale << (c.realTime ? " real" : " scaled");
    // The wait that never ends is still pending here; stopping it keeps its "end" out of the later
    // cases.
    runner->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, FrameWaitsStartedInUpdateResumeNextFrame) {
  runner->StartCoroutine(runner->Frames(3));
  EXPECT_EQ(runner->steps.size(), 1u);
  world.Step();
  EXPECT_EQ(runner->steps.back(), "frame1");
  world.Step();
  EXPECT_EQ(runner->steps.back(), "frame2");
}

TEST_F(RoutineTest, RoutineStartedByARoutineIsNotResumedInTheSameFrame) {
  runner->StartCoroutine(runner->Starter());
  // This step resumes the starter, which adds a routine to those being run. Were that one resumed
  // in the same pass, "frame1" would be noted already.
  world.Step();
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame0", "started"}));
  world.Step();
  EXPECT_EQ(runner->steps.back(), "frame1");
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  runner->StartCoroutine(runner->Timed(0.2f, false));
  runner->SetEnabled(false);
  EXPECT_GE(FramesUntil("end", 60), 0) << "a disabled component's routine goes on";

  runner->steps.clear();
  runner->SetEnabled(true);
  runner->StartCoroutine(runner->Timed(0.2f, false));
  // Off and on again with no frame between: the routine must be stopped at the moment of
  // deactivation, not at the next step.
  runner->gameObject->SetActive(false);
  runner->gameObject->SetActive(true);
  EXPECT_EQ(FramesUntil("end", 60), -1) << "deactivation stopped it for good";

  // The handle tests true because Frames(1) is still waiting after its only note.
  EXPECT_TRUE(static_cast<bool>(runner->StartCoroutine(runner->Frames(1))));
  runner->gameObject->SetActive(false);
  EXPECT_FALSE(static_cast<bool>(runner->StartCoroutine(runner->Frames(1)))) << "an inactive object starts nothing";
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  runner->StartCoroutine(runner->TurnsItselfOff());
  world.Step(3);
  // Waking the object must not bring back the routine it stopped, or "never" would be noted in the
  // next frames.
  runner->gameObject->SetActive(true);
  world.Step(3);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"after deactivation"}));
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterThePhysicsStep) {
  world.Step();  // the accumulator now holds 1/60 s
  runner->noteFixed = true;
  runner->StartCoroutine(runner->AfterPhysics());
  // Adding this frame's time to what was held over is enough for one physics step, and the waiter
  // resumes after FixedUpdate in that same frame.
  world.Step();
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"fixed", "after physics"}));
  runner->steps.clear();
  world.SetTimeScale(0);
  runner->StartCoroutine(runner->AfterPhysics());
  world.Step(20);
  EXPECT_TRUE(runner->steps.empty()) << "no physics step while time stands still";

  // Waiters that ended or were stopped leave the count of waiters right for the next one.
  runner->StopAllCoroutines();
  world.SetTimeScale(1);
  runner->StartCoroutine(runner->AfterPhysics());
  world.Step();
  // The two frames below may hold physics steps of their own, whose notes would spoil the exact
  // comparison.
  runner->noteFixed = false;
  runner->steps.clear();
  runner->StartCoroutine(runner->AfterPhysics());
  world.Step(2);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"after physics"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  runner->StartCoroutine(runner->Parent());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent begin", "child begin"}));
  FramesUntil("parent end", 30);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineTest, StoppingOneLeavesTheOthersAndStaleHandlesAreHarmless) {
  Coroutine a = runner->StartCoroutine(runner->Timed(0.1f, false));
  // A copy taken while the routine runs: stopping through the original empties that handle only,
  // so this one goes on naming a routine that is gone.
  Coroutine stale = a;
  runner->StartCoroutine(runner->Frames(100));
  runner->StopCoroutine(a);
  EXPECT_FALSE(a);
  runner->StopCoroutine(stale);
  runner->StopCoroutine(stale);
  // Ten frames outlast the six of the stopped 0.1 s wait. The other routine has noted frame0 at
  // its start and one more per frame, hence frame10.
  world.Step(10);
  EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "end"), 0);
  EXPECT_EQ(runner->steps.back(), "frame10");
}

TEST_F(RoutineTest, DestroyingTheObjectCancelsItsWaits) {
  runner->StartCoroutine(runner->Parent());
  runner->StartCoroutine(runner->Timed(0.05f, true));
  Destroy(runner->gameObject);
  world.Step(30);
  // Covers the nested routine as well. The count of "end" below speaks only for the timed one, as
  // Parent and Child write longer notes.
  EXPECT_EQ(world.engine().routines.running(), 0u);
  EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "end"), 0);
}

namespace {
// Calls its action in the phase it is set for.
struct Phases : Component {
  std::function<void()> inUpdate, inFixed, inLate, inTrigger;
  void Update() override { Once(inUpdate); }
  void FixedUpdate() override { Once(inFixed); }
  void LateUpdate() override { Once(inLate); }
  void OnTriggerEnter(Collider&) override { Once(inTrigger); }
  // Empties the slot before calling, so the action runs a single time and may itself set the slot
  // again without that being wiped. The explicit nullptr is needed because a moved-from
  // std::function need not be empty.
  static void Once(std::function<void()>& f) {
    if (!f) return;
    auto g = std::move(f);
    f = nullptr;
    g();
  }
};
}  // namespace

// A trap made or woken in any phase of a frame waits exactly what it asks: 0.1 s is six frames at 60 per second.
TEST_F(RoutineTest, AWaitStartedInAnyPhaseEndsOnTime) {
  const Prefab trap{"Trap", [](GameObject& root) { root.AddComponent<TenthWait>(); }};
  Phases* phases = world.Make("phases")->AddComponent<Phases>();
  world.Step(2);
  const char* const kinds[] = {
      "made in Update",         "made in FixedUpdate",       "made in LateUpdate", "made in a trigger callback",
      "made in a scaled tween", "made in a real-time tween", "made by a routine",  "woken from a pool"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    // As a std::string, so that the comparisons below are of text and not of pointers.
    const std::string k = kind;
    TenthWait* made = nullptr;
    GameObject* pooled = Instantiate(trap);
    pooled->SetActive(false);
    // Runs only later, during the steps below. It writes through references to this round's
    // variables, so it has to be called before the round ends.
    auto make = [&] { made = Instantiate(trap)->GetComponent<TenthWait>(); };
    if (k == "made in Update") phases->inUpdate = make;
    if (k == "made in FixedUpdate") phases->inFixed = make;
    if (k == "made in LateUpdate") phases->inLate = make;
    if (k == "made in a trigger callback") {
      phases->inTrigger = make;
      // A zone on the Phases object meets a body dropped into it at the next physics step.
      phases->gameObject->AddComponent<SphereCollider>()->isTrigger = true;
      GameObject* visitor = world.Make("visitor");
      visitor->AddComponent<Rigidbody>()->isKinematic = true;
      visitor->AddComponent<SphereCollider>();
    }
    // The delay of 0.05 s is three frames, so the trap is made while tweens are being run; the
    // extra argument below selects real time.
    if (k == "made in a scaled tween") Tweens::DelayedCall(0.05f, make);
    if (k == "made in a real-time tween") Tweens::DelayedCall(0.05f, make, true);
    if (k == "made by a routine") runner->StartCoroutine(runner->Then(make));
    if (k == "woken from a pool")
      phases->inUpdate = [&] {
        pooled->SetActive(true);
        made = pooled->GetComponent<TenthWait>();
      };
    // made stays null until the action has run, so it is checked first. Thirty frames leave ample
    // room for a three-frame delay and a six-frame wait.
    for (int f = 0; f < 30 && !(made && made->ended >= 0); ++f) world.Step();
    ASSERT_NE(made, nullptr);
    // Counted from the trap's own beginning, so the frame in which each phase made it doesn't
    // matter.
    EXPECT_EQ(made->ended - made->began, 6);
  }
}

// Routines come and go by the hundred while others wait, so the list of them is compacted many times meanwhile:
// the waiting ones resume in the same frames and the same order as with nothing else running.
TEST(Routines, WaitsAndOrderSurviveManyRoutinesComingAndGoing) {
  // Plays the same three routines in a fresh world, with or without the crowd, and returns their
  // notes. The crowd notes into a Runner of its own, so the two results can be compared directly.
  auto play = [](bool churn) {
    TestWorld world;
    Runner* runner = world.Make("runner")->AddComponent<Runner>();
    Runner* others = world.Make("others")->AddComponent<Runner>();
    // Started first and ended soon, so that the waiting ones move down the list.
    if (churn)
      for (int i = 0; i < 20; ++i) others->StartCoroutine(others->Frames(1));
    runner->StartCoroutine(runner->Named("a", 0.5f, 3));
    // Notes in some fifty frames, so the notes of "c" from about frame 15 and of "a" from about
    // frame 30 fall in frames shared with it, where order shows.
    runner->StartCoroutine(runner->Named("b", 0, 25));
    runner->StartCoroutine(runner->Named("c", 0.25f, 3));
    std::vector<std::string> seen;
    // The crowd grows from 3 to 22 new routines a frame, then starts over at 3. Each lasts one to
    // three frames, and 750 are started in all besides the first 20.
    for (int frame = 0; frame < 60; ++frame) {
      if (churn)
        for (int i = 0; i < 3 + frame % 20; ++i) others->StartCoroutine(others->Frames(1 + i % 3));
      world.Step();
      // The frame number goes into the text, so a note that comes a frame late differs just as one
      // out of order does.
      for (const std::string& s : runner->steps) seen.push_back(std::to_string(frame) + " " + s);
      runner->steps.clear();
    }
    return seen;
  };
  const std::vector<std::string> alone = play(false);
  // Two empty lists would be equal too, and the comparison below would then prove nothing.
  ASSERT_FALSE(alone.empty());
  EXPECT_EQ(play(true), alone);
}

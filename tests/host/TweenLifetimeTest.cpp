/*
 * Runs a test world through tweens whose targets, handles or callbacks change while they run, and
 * checks what stays alive. Tweens are made from a transform or from a getter and setter pair, and
 * SetTarget ties a tween to the object or component that searches find it by. Time passes in Step
 * and StepSeconds, whereas Kill, Complete and IsTweening are checked straight after the call.
 * Completion counters tell a killed tween from a finished one.
 */
#include <gtest/gtest.h>

#include "host/tweens/TransformTweens.h"
#include "host/tweens/TweenEngine.h"
#include "tests/support/TestWorld.h"

namespace {
struct Gauge : Component {
  float fill = 0;
};
}  // namespace

TEST(TweenLifetime, DestroyingTheTargetKillsItsTweensWithoutCompletion) {
  TestWorld w;
  GameObject* parent = w.Make("parent");
  GameObject* child = w.Make("child", &parent->transform);
  Gauge* gauge = child->AddComponent<Gauge>();
  int completions = 0;
  const Tween move = LocalMoveTo(&child->transform, {1, 1, 1}, 0.5f).OnComplete([&] { ++completions; });
  Tweens::To([gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1, 0.5f)
      .SetTarget(gauge)
      .OnComplete([&] { ++completions; });
  Sequence s = Tweens::Sequence();
  // No target is set on the sequence itself; it has to end because the scale inside it belongs to
  // the destroyed child.
  s.AppendInterval(0.1f).Append(ScaleTo(&child->transform, 3, 0.2f)).AppendCallback([&] { ++completions; });
  GameObject* other = w.Make("other");
  const Tween unrelated = LocalMoveXTo(&other->transform, 1, 0.5f);
  w.Step(5);
  // Destroying the parent takes the child along, and with it the tweens on its transform and its
  // Gauge. The second that follows outlasts the longest tween, 0.5 s, so a survivor would raise
  // the counter.
  Destroy(parent);
  w.StepSeconds(1);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(s.IsActive());
  move.Kill(true);  // old handles stay harmless
  EXPECT_EQ(other->transform.localPosition.x, 1);
  EXPECT_FALSE(unrelated.IsActive());
  EXPECT_EQ(w.engine().tweens->activeCount(), 0u);
}

TEST(TweenLifetime, CompletionCanKillAndCreateTweensSafely) {
  TestWorld w;
  GameObject* cam = w.Make("camera");
  GameObject* o = w.Make("o");
  float fov = 30;
  auto fovTo = [&fov](float to, float d) {
    return Tweens::To([&fov] { return fov; }, [&fov](float v) { fov = v; }, to, d);
  };
  // Declared before the callback that captures it by reference; the handle is filled in below,
  // before the first step can run that callback.
  Tween later;
  int laterCompletions = 0;
  // Field of view to 40, then to 20; the second tween waits for the next frame's step.
  fovTo(40, 0.1f).SetTarget(cam).OnComplete([&] {
    later.Kill();
    fovTo(20, 0.1f).SetTarget(cam);
  });
  later = LocalMoveXTo(&o->transform, 1, 1).OnComplete([&] { ++laterCompletions; });
  w.Step(6);
  // Exactly 40 shows that the tween created inside the completion callback has not moved the value
  // yet.
  EXPECT_EQ(fov, 40);
  const float x = o->transform.localPosition.x;
  w.Step();
  EXPECT_LT(fov, 40);
  EXPECT_EQ(o->transform.localPosition.x, x);
  w.Step(6);
  EXPECT_EQ(fov, 20);
  EXPECT_EQ(laterCompletions, 0);
  // A tween killing itself from its own update is safe.
  Tween self;
  int updates = 0;
  self = fovTo(0, 1).OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  w.Step(3);
  EXPECT_EQ(updates, 1);
}

TEST(TweenLifetime, OldHandlesNeverReachANewTweenInTheSameSlot) {
  TestWorld w;
  float a = 0, b = 0;
  const Tween first = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.1f);
  // Complete writes the end value at once, with no step in between.
  first.Complete();
  EXPECT_EQ(a, 1);
  const Tween second = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.1f);
  first.Kill();
  first.Pause();
  EXPECT_TRUE(second.IsPlaying());
}

TEST(TweenLifetime, PerTargetCallsReachTheTargetOrEverythingOnItsObject) {
  TestWorld w;
  GameObject* o = w.Make("o");
  Gauge* gauge = o->AddComponent<Gauge>();
  int completions = 0;
  ScaleTo(&o->transform, 2, 1).OnComplete([&] { ++completions; });
  const Tween fill = Tweens::To([gauge] { return gauge->fill; }, [gauge](float v) { gauge->fill = v; }, 1, 1)
                         .SetTarget(gauge)
                         .OnComplete([&] { ++completions; });
  const Tween endless = LocalMoveYTo(&o->transform, 1, 1).SetLoops(-1, LoopType::Yoyo);
  w.Step(3);
  EXPECT_EQ(Tweens::Kill(&o->transform, true), 2);  // the transform's two, not the gauge's
  EXPECT_EQ(o->transform.localScale, Vector3(2));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(endless.IsActive());  // an endless loop cannot complete; it is killed where it is
  EXPECT_TRUE(Tweens::IsTweening(o));
  // A search by object also finds the tween whose target is a component on it, which the transform
  // search above passed over.
  EXPECT_EQ(Tweens::Complete(o), 1);
  EXPECT_EQ(gauge->fill, 1);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(fill.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(o));
}

TEST(TweenLifetime, ATargetSetOrChangedAfterLaterTweensWereMadeIsTheOneSearchesFind) {
  TestWorld w;
  GameObject* o = w.Make("o");
  Gauge* gauge = o->AddComponent<Gauge>();
  float a = 0, b = 0;
  Tween older = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetTarget(&o->transform);
  const Tween newer = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 1);
  older.SetTarget(gauge);  // retargeted once a later tween exists
  w.Step(1);
  // SetTarget replaces the old target instead of adding one, so nothing is found under the
  // transform. newer has no target and outlives both searches.
  EXPECT_EQ(Tweens::Kill(&o->transform), 0);
  EXPECT_TRUE(older.IsActive());
  EXPECT_EQ(Tweens::Kill(gauge), 1);
  EXPECT_FALSE(older.IsActive());
  EXPECT_TRUE(newer.IsActive());
}

// Searches by target skip targets no listed tween names: that must hold while hundreds of short tweens on
// other targets come and go around a long one, and when a tween is given another target later.
TEST(TweenLifetime, SearchesFindTheirTweensWhileManyOthersComeAndGo) {
  TestWorld w;
  GameObject* kept = w.Make("kept");
  GameObject* moved = w.Make("moved");
  std::vector<GameObject*> others;
  for (int i = 0; i < 20; ++i) others.push_back(w.Make("other"));
  const Tween longOne = LocalMoveXTo(&kept->transform, 5, 10);
  // Still moves kept's transform, but searches count it as moved's, so killing by kept's transform
  // below returns 1 and not 2.
  const Tween retargeted = LocalMoveYTo(&kept->transform, 5, 10).SetTarget(moved);
  for (int frame = 0; frame < 60; ++frame) {
    // Starts 5 to 11 short tweens a frame, 474 in all, going round the 20 targets. Frame 59 starts
    // 5 + 59 % 7 = 8 of them, at index 19 and then 0 to 6.
    for (int i = 0; i < 5 + frame % 7; ++i) LocalMoveZTo(&others[(frame + i) % others.size()]->transform, 1, 0.05f);
    w.Step();
  }
  EXPECT_TRUE(Tweens::IsTweening(&kept->transform));
  EXPECT_TRUE(Tweens::IsTweening(kept)) << "by its owner";
  EXPECT_TRUE(Tweens::IsTweening(moved)) << "by the target it was given later";
  EXPECT_EQ(Tweens::Kill(&kept->transform), 1);
  EXPECT_EQ(Tweens::Kill(moved), 1);
  EXPECT_FALSE(longOne.IsActive());
  EXPECT_FALSE(retargeted.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(kept));
}

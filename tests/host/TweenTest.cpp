/*
 * Checks single tweens: ease curves, end values for the different value types, delay, loops, real
 * time, rewind, punches and rotation modes. A test builds a world, starts a tween, steps whole
 * frames and compares the value with one worked out by hand. Where the clock has to hit a moment
 * exactly, frames of 1/64 s are used, because their sums have no rounding error. End values are
 * compared with plain equality in many places, since a tween has to write its end as given and not
 * the result of the last interpolation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "host/tweens/TransformTweens.h"
#include "host/tweens/TweenEngine.h"
#include "tests/support/TestWorld.h"

namespace {
// Degrees between two rotations.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // The dot product of unit quaternions is the cosine of half the angle: for 90 degrees it is
  // 0.7071, acos gives 45 and doubling gives 90. The absolute value treats q and -q as one
  // rotation, and the limit of 1 keeps a rounding excess from turning acos into NaN.
  return 2 * std::acos(std::min(1.0f, std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))))) * Math::Rad2Deg;
}

// Storage for tweens that do not animate a transform. Their lambdas refer to these fields, so the
// object must outlive the tween.
struct Values {
  float f = 0;
  Vector2 v2{0, 0};
  Color c{1, 1, 1, 0};
};

// One kind of tween with its own way to measure the distance to its end. duration must equal the
// one used inside start, because the test counts frames from it.
struct KindCase {
  const char* name;
  float duration;
  std::function<Tween(Transform*, Values&)> start;
  // How far the value is from where the tween must end; 0 when it is there.
  std::function<float(Transform*, const Values&)> miss;
};
}  // namespace

TEST(Tween, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, which relies on the eases lying between these two without gaps.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE("ease " + std::to_string(e));
    // Exact equality: a curve that missed 0 or 1 by rounding would make a tween begin or end with
    // a jump.
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
  }
  struct Mid {
    Ease ease;
    float t, expected;
  } mids[] = {{Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
              {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutSine, 0.5f, 0.5f},
              {Ease::OutExpo, 0.1f, 0.5f}};
  // The expected values follow from the formulas: InOutCubic at 0.25 is 4 × 0.25³ = 0.0625, and
  // OutExpo at 0.1 is 1 - 2⁻¹ = 0.5.
  for (const Mid& m : mids) EXPECT_NEAR(Easing::Evaluate(m.ease, m.t), m.expected, 1e-5f) << int(m.ease);
  // Back overshoots by the standard 10% with the overshoot 1.70158.
  float peak = 0;
  // The peak lies inside the curve, so it is searched for in steps of 0.001.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1f, 2e-3f);
}

TEST(Tween, EachKindLandsExactlyOnItsEndAtItsDuration) {
  const KindCase cases[] = {
      {"LocalMoveTo", 0.5f,
       [](Transform* t, Values&) {
         return LocalMoveTo(t, {1, 2, 3}, 0.5f);
       },
       [](Transform* t, const Values&) { return glm::length(t->localPosition - Vector3(1, 2, 3)); }},
      {"MoveTo under a parent", 0.5f,
       [](Transform* t, Values&) {
         return MoveTo(t, {4, 5, 6}, 0.5f);
       },
       [](Transform* t, const Values&) {
         const float d = glm::length(t->position() - Vector3(4, 5, 6));
         // A world position goes through the parent's turn and scale to a local one and back,
         // which costs some rounding, so a miss below 1e-5 counts as none.
         return d < 1e-5f ? 0 : d;
       }},
      {"LocalMoveYTo keeps x and z", 0.25f, [](Transform* t, Values&) { return LocalMoveYTo(t, 7, 0.25f); },
       [](Transform* t, const Values&) { return glm::length(t->localPosition - Vector3(0.5f, 7, -1)); }},
      {"ScaleTo", 1.0f, [](Transform* t, Values&) { return ScaleTo(t, 3.0f, 1.0f); },
       [](Transform* t, const Values&) { return glm::length(t->localScale - Vector3(3)); }},
      {"ScaleXTo", 0.5f, [](Transform* t, Values&) { return ScaleXTo(t, 0.0f, 0.5f); },
       [](Transform* t, const Values&) { return glm::length(t->localScale - Vector3(0, 1, 1)); }},
      {"LocalRotateTo", 0.5f,
       [](Transform* t, Values&) {
         return LocalRotateTo(t, {45, 0, 0}, 0.5f);
       },
       [](Transform* t, const Values&) { return AngleBetween(t->localRotation, Math::Euler(45, 0, 0)); }},
      {"RotateTo", 0.5f,
       [](Transform* t, Values&) {
         return RotateTo(t, {0, 200, 0}, 0.5f);
       },
       [](Transform* t, const Values&) {
         const float a = AngleBetween(t->rotation(), Math::Euler(0, 200, 0));
         // acos is very sensitive near 1, so a tiny rounding error in the world rotation shows as
         // a visible angle; below 0.05 degrees counts as there.
         return a < 0.05f ? 0 : a;
       }},
      {"To float", 0.3f,
       [](Transform*, Values& v) {
         v.f = 30;  // 30 + (0.1 - 30) × 1 is not 0.1 in floats: the end must be set as it is
         return Tweens::To([&v] { return v.f; }, [&v](float x) { v.f = x; }, 0.1f, 0.3f);
       },
       [](Transform*, const Values& v) { return std::fabs(v.f - 0.1f); }},
      {"To Vector2", 0.5f,
       [](Transform*, Values& v) {
         return Tweens::To([&v] { return v.v2; }, [&v](Vector2 x) { v.v2 = x; }, Vector2(0.1f, -0.7f), 0.5f);
       },
       [](Transform*, const Values& v) { return glm::length(v.v2 - Vector2(0.1f, -0.7f)); }},
      {"To Color", 0.5f,
       [](Transform*, Values& v) {
         // The colour is compared as a whole, so a channel that is off by the last bit already
         // counts as a miss.
         return Tweens::To([&v] { return v.c; }, [&v](Color x) { v.c = x; }, Color(0.1f, 0.6f, 0.05f, 1), 0.5f);
       },
       [](Transform*, const Values& v) { return v.c == Color(0.1f, 0.6f, 0.05f, 1) ? 0.0f : 1.0f; }},
      {"ToAlpha keeps the tint", 0.5f,
       [](Transform*, Values& v) {
         // The start tint is not white, so a tween that wrote the other channels as well would be
         // noticed.
         v.c = Color(0.2f, 0.4f, 0.6f, 0.1f);
         return Tweens::ToAlpha([&v] { return v.c; }, [&v](Color x) { v.c = x; }, 0.9f, 0.5f);
       },
       [](Transform*, const Values& v) { return v.c == Color(0.2f, 0.4f, 0.6f, 0.9f) ? 0.0f : 1.0f; }},
      {"zero duration", 0.0f, [](Transform* t, Values&) { return LocalMoveZTo(t, 9, 0); },
       [](Transform* t, const Values&) { return std::fabs(t->localPosition.z - 9); }},
  };
  for (const KindCase& k : cases) {
    SCOPED_TRACE(k.name);
    TestWorld w;
    GameObject* parent = w.Make("parent");
    parent->transform.localPosition = {1, -2, 0.5f};
    // The parent is moved, turned and scaled, so a tween that mixed up local and world values
    // would miss its end.
    parent->transform.localRotation = Math::Euler(0, 30, 0);
    parent->transform.localScale = Vector3(2);
    GameObject* o = w.Make("o", &parent->transform);
    o->transform.localPosition = {0.5f, 0, -1};
    Values values;
    int completions = 0;
    // OutBack runs past the end and comes back, so the value is off target on both sides before
    // the last frame.
    const Tween t = k.start(&o->transform, values).SetEase(Ease::OutBack).OnComplete([&] {
      ++completions;
      // The callback measures the miss itself: the final value has to be written before the
      // completion is reported.
      EXPECT_EQ(k.miss(&o->transform, values), 0.0f) << "completion before the final value";
    });
    // 0.25 s is 15 frames at 60 a second. A duration of 0 still takes one frame, so such a tween
    // finishes in the first step and not when it is made.
    const int frames = std::max(1, static_cast<int>(std::lround(k.duration * 60)));
    w.Step(frames - 1);
    // With a single frame there is no moment in between at which the value could be checked as
    // still off.
    if (frames > 1) {
      EXPECT_GT(k.miss(&o->transform, values), 0.0f);
    }
    EXPECT_EQ(completions, 0);
    w.Step();
    EXPECT_EQ(k.miss(&o->transform, values), 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // Further frames must not report the completion a second time.
    w.Step(10);
    EXPECT_EQ(completions, 1);
  }
}

TEST(Tween, DelayCountsFirstAndTheStartIsReadWhenItEnds) {
  TestWorld w(1, 1.0f / 64);
  GameObject* o = w.Make("o");
  const Tween t = LocalMoveXTo(&o->transform, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  w.StepSeconds(0.25f);
  EXPECT_EQ(o->transform.localPosition.x, 0);
  o->transform.localPosition.x = 6;  // moved during the delay: the tween starts from here
  // The clock is now at 1 s: 0.5 s of delay and half of the move. From 6 to 10 that is 8; a start
  // read at creation would have given 5.
  w.StepSeconds(0.25f + 0.5f);
  EXPECT_NEAR(o->transform.localPosition.x, 8, 1e-4f);
  w.StepSeconds(0.5f);
  EXPECT_EQ(o->transform.localPosition.x, 10);
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, LoopsRestartGoBackAndForthOrAddUp) {
  struct Case {
    LoopType type;
    int loops;
    // The clock reading at which to look, and the value due then; one loop takes 0.5 s.
    float at, expected;
    bool active;
  } cases[] = {
      {LoopType::Restart, 2, 0.625f, 0.25f, true},     {LoopType::Restart, 2, 1.0f, 1.0f, false},
      {LoopType::Yoyo, 2, 0.25f, 0.5f, true},          {LoopType::Yoyo, 2, 0.625f, 0.75f, true},
      {LoopType::Yoyo, 2, 1.0f, 0.0f, false},          {LoopType::Yoyo, 3, 1.5f, 1.0f, false},
      {LoopType::Incremental, 2, 0.625f, 1.25f, true}, {LoopType::Incremental, 2, 1.0f, 2.0f, false},
      {LoopType::Yoyo, -1, 10.25f, 0.5f, true},        {LoopType::Restart, -1, 100.125f, 0.25f, true},
  };
  // At 0.625 s the second loop is a quarter done: Restart gives 0.25, Yoyo runs back to 1 - 0.25 =
  // 0.75, and Incremental adds the quarter to the finished loop for 1.25. A finished Yoyo ends at
  // 0 after an even number of loops and at 1 after an odd one.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.type)) + " x" + std::to_string(c.loops) + " at " + std::to_string(c.at));
    TestWorld w(1, 1.0f / 64);
    float v = 0;
    bool completed = false;
    const Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type)
                        .OnComplete([&] { completed = true; });
    w.StepSeconds(c.at);
    EXPECT_NEAR(v, c.expected, 1e-4f);
    EXPECT_EQ(t.IsActive(), c.active);
    // Completion and activity have to be opposites; the cases with -1 loops stay active however
    // long they run.
    EXPECT_EQ(completed, !c.active);
  }
}

TEST(Tween, RealTimeTweensRunWhileTheGameIsFrozen) {
  TestWorld w;
  GameObject* o = w.Make("o");
  float fov = 30;
  bool called = false;
  const Tween scaled = LocalMoveXTo(&o->transform, 5, 0.5f);
  // SetUpdate(true) puts this tween on real time; the transform move above stays on the scaled
  // clock.
  const Tween real = Tweens::To([&] { return fov; }, [&](float x) { fov = x; }, 15, 0.5f).SetUpdate(true);
  Tweens::DelayedCall(
      0.5f, [&] { called = true; }, true);
  w.SetTimeScale(0);
  w.StepSeconds(0.6f);
  EXPECT_EQ(fov, 15);
  EXPECT_TRUE(called);
  // The frozen tween has not moved, but it is kept and picks up again when the scale returns to 1.
  EXPECT_EQ(o->transform.localPosition.x, 0);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_FALSE(real.IsActive());
  w.SetTimeScale(1);
  w.StepSeconds(0.6f);
  EXPECT_EQ(o->transform.localPosition.x, 5);
}

TEST(Tween, RewindRestoresTheStartWithoutCompleting) {
  TestWorld w;
  GameObject* o = w.Make("o");
  o->transform.localScale = Vector3(0.3f);
  o->transform.localPosition = {1, 1, 1};
  int completions = 0;
  ScaleTo(&o->transform, 1, 0.4f).OnComplete([&] { ++completions; });
  const Tween move = LocalMoveTo(&o->transform, {5, 5, 5}, 0.4f).SetDelay(0.1f).OnComplete([&] { ++completions; });
  // At 0.25 s the scale is well under way and the move is 0.15 s past its delay, so both have a
  // start to go back to.
  w.StepSeconds(0.25f);
  // The count is of the tweens rewound, and both target this transform.
  EXPECT_EQ(Tweens::Rewind(&o->transform), 2);
  EXPECT_EQ(o->transform.localScale, Vector3(0.3f));
  EXPECT_EQ(o->transform.localPosition, Vector3(1, 1, 1));
  EXPECT_FALSE(move.IsPlaying());  // rewound tweens wait, like the usual libraries
  // A second would be enough for both to finish if rewinding had left them playing.
  w.StepSeconds(1);
  EXPECT_EQ(o->transform.localScale, Vector3(0.3f));
  EXPECT_EQ(completions, 0);
  // Restart plays it again from the same start, delay included.
  move.Restart();
  // 0.6 s covers the delay of 0.1 and the 0.4 of movement. The scale tween still waits, so a
  // single completion is counted.
  w.StepSeconds(0.6f);
  EXPECT_EQ(o->transform.localPosition, Vector3(5, 5, 5));
  EXPECT_EQ(completions, 1);
}

TEST(Tween, PunchSwingsAndEndsExactlyOnTheStart) {
  struct Case {
    float punch, duration;
    int vibrato;
    float elasticity;
  } cases[] = {{0.2f, 0.2f, 10, 1}, {-0.05f, 0.1f, 10, 1}, {0.4f, 0.2f, 10, 1}, {0.5f, 1.0f, 10, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.punch) + " over " + std::to_string(c.duration));
    // Short punches swing fast, so small frames are needed for the sampled extremes to come near
    // the true ones.
    TestWorld w(1, 1.0f / 600);
    GameObject* o = w.Make("o");
    o->transform.localScale = Vector3(0.7f);
    bool completed = false;
    PunchScale(&o->transform, Vector3(c.punch), c.duration, c.vibrato, c.elasticity).OnComplete([&] {
      completed = true;
    });
    float high = 0.7f, low = 0.7f;
    // The frame limit ends the loop if the completion does not come, so a broken punch fails the
    // test instead of hanging it.
    while (!completed && w.engine().time.frameCount < 100000) {
      w.Step();
      high = std::max(high, o->transform.localScale.y);
      low = std::min(low, o->transform.localScale.y);
    }
    // Exactly the start, not close to it: leftovers would add up if an object were punched again
    // and again.
    EXPECT_EQ(o->transform.localScale, Vector3(0.7f));
    // The first swing reaches the full punch in its own direction: 0.7 + 0.2 = 0.9 upwards, or 0.7
    // - 0.05 = 0.65 downwards.
    EXPECT_NEAR(c.punch > 0 ? high : low, 0.7f + c.punch, 0.01f);  // sampled at 600 frames a second
    // The last case alone gets here, with 10 × 1.0 = 10. Its swing back must lie between 0.1 × 0.5
    // × 0.5 = 0.025 and 0.5 × 0.5 = 0.25.
    if (c.vibrato * c.duration > 2) {
      // Several swings: it swings back past the start by the elasticity's share.
      const float back = c.punch > 0 ? 0.7f - low : high - 0.7f;
      EXPECT_GT(back, 0.1f * std::fabs(c.punch) * c.elasticity);
      EXPECT_LT(back, std::fabs(c.punch) * c.elasticity);
    }
  }
  TestWorld w;
  GameObject* o = w.Make("o");
  o->transform.localRotation = Math::Euler(10, 20, 30);
  const Quaternion before = o->transform.localRotation;
  PunchRotation(&o->transform, {0, 0, 40}, 0.5f);
  w.StepSeconds(0.1f);
  // Shows that the punch really turned the object, so the equality after the end is not met by a
  // tween that did nothing.
  EXPECT_GT(AngleBetween(o->transform.localRotation, before), 5.0f);
  w.StepSeconds(0.5f);
  EXPECT_EQ(o->transform.localRotation, before);
}

TEST(Tween, RotateModesTakeTheShortWayTheFullWayOrAddAboutOwnAxes) {
  struct Case {
    const char* name;
    RotateMode mode;
    // Angles about z in degrees. Fast from 350 to 10 goes 20 forwards and passes 0, and from 10 to
    // 300 it goes 70 back and passes 335. FastBeyond360 takes the numbers as they are: 350 to 10
    // is 340 back, passing 180, and 0 to 1890 passes 945.
    float from, to, halfway;
  } cases[] = {
      {"short way across 0", RotateMode::Fast, 350, 10, 0},
      {"short way backwards", RotateMode::Fast, 10, 300, 335},
      {"five turns and more", RotateMode::FastBeyond360, 0, 1890, 945},
      {"full way backwards", RotateMode::FastBeyond360, 350, 10, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w(1, 1.0f / 64);
    GameObject* o = w.Make("o");
    o->transform.localRotation = Math::Euler(0, 0, c.from);
    LocalRotateTo(&o->transform, {0, 0, c.to}, 2, c.mode).SetEase(Ease::Linear);
    // The middle tells the modes apart, since different ways round can end in the same rotation.
    w.StepSeconds(1);
    EXPECT_LT(AngleBetween(o->transform.localRotation, Math::Euler(0, 0, c.halfway)), 0.05f);
    w.StepSeconds(1);
    EXPECT_LT(AngleBetween(o->transform.localRotation, Math::Euler(0, 0, c.to)), 0.01f);
  }
  // Adding about the own z axis of a pitched object: +180° over the tween, +90° halfway.
  TestWorld w(1, 1.0f / 64);
  GameObject* o = w.Make("o");
  const Quaternion start = Math::Euler(90, 0, 0);
  o->transform.localRotation = start;
  // The angles are an amount to add here, not a destination. Own axes mean multiplying on the
  // right of the start rotation, as the expected values do; on the left it would turn about the
  // parent's z.
  LocalRotateTo(&o->transform, {0, 0, 180}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  w.StepSeconds(0.25f);
  EXPECT_LT(AngleBetween(o->transform.localRotation, start * Math::Euler(0, 0, 90)), 0.05f);
  w.StepSeconds(0.25f);
  EXPECT_LT(AngleBetween(o->transform.localRotation, start * Math::Euler(0, 0, 180)), 0.01f);
}

/*
 * Checks sequences, which chain tweens, pauses and callbacks on one timeline: the order of the
 * parts, looping in both directions, real time, and the refusal of calls that would break the
 * timeline. The timed tests use frames of 1/64 s, which binary floats hold exactly, so frame sums
 * land right on the borders between parts. A tween put into a sequence is driven by it and can no
 * longer be controlled through its own handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/log/Log.h"
#include "host/tweens/TransformTweens.h"
#include "tests/support/TestWorld.h"

namespace {
// The tweens keep a pointer to this object through their lambdas, so it must stay in place while
// they run. The ease is linear to make alpha a direct measure of elapsed time.
struct Fader {
  Color color{1, 1, 1, 0};
  Tween FadeTo(float alpha, float duration) {
    return Tweens::ToAlpha([this] { return color; }, [this](Color c) { color = c; }, alpha, duration)
        .SetEase(Ease::Linear);
  }
};
}  // namespace

TEST(TweenSequence, PlaysInOrderAndReadsEachStartWhenItsTurnComes) {
  TestWorld w(1, 1.0f / 64);
  GameObject* logo = w.Make("logo");
  Fader f;
  std::vector<std::string> log;
  // Stamps an event with the frame in which it runs, so the log shows both order and time.
  auto note = [&](const char* what) {
    return [&log, &w, what] { log.push_back(std::string(what) + "@" + std::to_string(w.engine().time.frameCount)); };
  };
  Sequence s = Tweens::Sequence();
  // The joined scale starts together with the first fade. The timeline is 1 s fade, 1 s pause and
  // 1 s fade, 3 s or 192 frames, and the last callback runs before the sequence's own completion.
  s.Append(f.FadeTo(1, 1).OnComplete(note("in")))
      .Join(ScaleTo(&logo->transform, 2, 0.5f))
      .AppendInterval(1)
      .Append(f.FadeTo(0, 1))
      .AppendCallback(note("transfer"))
      .OnComplete(note("done"));
  w.StepSeconds(0.5f);
  EXPECT_NEAR(f.color.a, 0.5f, 1e-4f);
  EXPECT_EQ(logo->transform.localScale, Vector3(2));
  // Now at 1.5 s, in the middle of the pause, where alpha has to hold.
  w.StepSeconds(1);
  EXPECT_EQ(f.color.a, 1);
  // The second fade starts from 1, read when it begins, not from the 0 there was when it was built.
  w.StepSeconds(1);
  EXPECT_NEAR(f.color.a, 0.5f, 1e-4f);
  w.StepSeconds(0.5f);
  EXPECT_EQ(f.color.a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"in@64", "transfer@192", "done@192"}));
  EXPECT_FALSE(s.IsActive());
}

TEST(TweenSequence, RealTimeSequenceLoopsWhileFrozenAndRestartsItsParts) {
  TestWorld w(1, 1.0f / 64);
  Fader f;
  int calls = 0;
  Sequence s = Tweens::Sequence();
  s.Append(f.FadeTo(1, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(3).SetUpdate(true);
  w.SetTimeScale(0);
  // A loop is 0.5 s, so 0.75 s is one full loop and half of the second: one call and alpha 0.5.
  w.StepSeconds(0.75f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(f.color.a, 0.5f, 1e-4f);  // the second loop began again from the start
  w.StepSeconds(1);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(f.color.a, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST(TweenSequence, YoyoPlaysTheTimelineBackwards) {
  TestWorld w(1, 1.0f / 64);
  GameObject* o = w.Make("o");
  Sequence s = Tweens::Sequence();
  s.Append(LocalMoveXTo(&o->transform, 1, 0.5f).SetEase(Ease::Linear))
      .Append(LocalMoveYTo(&o->transform, 1, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // Forward takes 1 s. At 1.25 s the way back has undone half of the y move and has not yet
  // reached the x move, so x is still 1.
  w.StepSeconds(1.25f);
  EXPECT_NEAR(o->transform.localPosition.x, 1, 1e-5f);
  EXPECT_NEAR(o->transform.localPosition.y, 0.5f, 1e-5f);
  w.StepSeconds(0.75f);
  EXPECT_EQ(o->transform.localPosition, Vector3(0));
}

TEST(TweenSequence, MisuseIsRefusedWithALine) {
  TestWorld w;
  std::vector<std::string> lines;
  Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  GameObject* o = w.Make("o");
  Sequence s = Tweens::Sequence();
  Tween inside = LocalMoveXTo(&o->transform, 1, 0.5f);
  s.Append(inside).Append(inside);
  inside.Kill();
  // The first step starts the sequence, and from then on its parts are fixed.
  w.Step();
  s.Append(LocalMoveYTo(&o->transform, 1, 0.5f));
  // The sink writes into a local vector, so it is taken out before that vector goes away.
  Log::SetSink({});
  EXPECT_TRUE(inside.IsActive());  // only its sequence controls it
  EXPECT_EQ(lines, (std::vector<std::string>{"tween: the tween is already in a sequence",
                                             "tween: Kill of a tween inside a sequence is ignored; use the sequence",
                                             "tween: a sequence cannot change once it has started"}));
}

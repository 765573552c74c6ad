/*
 * Drives an Animator through frames of fixed length and checks which clip events fire, in what
 * order and when. The fixture's Note makes an event that appends its label and the scaled time to
 * a shared list, which the tests read after stepping. A clip is tied to a parameter and one of its
 * values, so setting that integer is what selects it.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.h"
#include "host/log/Log.h"
#include "host/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {
struct Fired {
  std::string what;
  float at;  // scaled time when it fired
};

class AnimatorTest : public ::testing::Test {
 protected:
  explicit AnimatorTest(float frame = 0.05f) : world(1, frame) {
    animator = world.Make("model")->AddComponent<Animator>();
  }
  AnimationEvent Note(const std::string& what, float time) {
    // The callback keeps a pointer to the fixture, which is sound because the animator's world is
    // a member of that same fixture.
    return {time, [this, what] { fired.push_back({what, Time::time()}); }};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Fired& f : fired) out.push_back(f.what);
    return out;
  }

  TestWorld world;
  Animator* animator = nullptr;
  std::vector<Fired> fired;
};

class AnimatorSlowFrameTest : public AnimatorTest {
 protected:
  // Frames of 0.3 s, long enough to span several passes of a short clip.
  AnimatorSlowFrameTest() : AnimatorTest(0.3f) {}
};
}  // namespace

TEST_F(AnimatorTest, EventsFireAtTheirTimesOncePerLoopInOrder) {
  // The events are added out of order on purpose; they must fire by time, not in the order they
  // were listed.
  animator->AddClip("animation", 0,
                    {"swing", 1.0f, true, {Note("late", 0.75f), Note("start", 0), Note("early", 0.25f)}});
  world.Step(38);  // 1.9 s
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(), (V{"start", "early", "late", "start", "early", "late"}));
  const float due[] = {0, 0.25f, 0.75f, 1, 1.25f, 1.75f};
  for (std::size_t i = 0; i < fired.size(); ++i) {
    // An event can fire no earlier than it is due and no later than the end of the frame it falls
    // in, which is 0.05 s long.
    EXPECT_GE(fired[i].at, due[i] - 1e-4f) << fired[i].what;
    EXPECT_LT(fired[i].at, due[i] + 0.05f + 1e-4f) << fired[i].what;
  }
  EXPECT_EQ(animator->currentClip()->name, "swing");
  EXPECT_NEAR(animator->normalizedTime(), 0.9f, 1e-3f);
}

TEST_F(AnimatorSlowFrameTest, SlowFrameFiresEveryPassItSpans) {
  animator->AddClip("animation", 2, {"slash", 0.1f, true, {Note("swing", 0.05f), Note("back", 0.08f)}});
  animator->SetInteger("animation", 2);
  world.Step(1);
  using V = std::vector<std::string>;
  // One frame of 0.3 s covers three passes of the 0.1 s clip, so events due at 0.05, 0.08, 0.15,
  // 0.18, 0.25 and 0.28 all fire in it, in that order.
  EXPECT_EQ(Names(), (V{"swing", "back", "swing", "back", "swing", "back"}));
}

TEST_F(AnimatorTest, ScaledTimeDrivesTheClip) {
  animator->AddClip("animation", 0, {"shot", 1.0f, true, {Note("release", 0.5f)}});
  world.SetTimeScale(0);
  world.Step(40);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
  world.SetTimeScale(0.5f);
  world.Step(19);  // 0.475 s of clip time
  EXPECT_TRUE(fired.empty());
  // Two more frames at half speed bring the clip to 21 * 0.05 * 0.5 = 0.525 s, just past the event
  // at 0.5.
  world.Step(2);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_NEAR(animator->normalizedTime(), 0.525f, 1e-3f);
}

TEST_F(AnimatorTest, SettingTheValueItHasKeepsTheClipGoing) {
  animator->AddClip("animation", 0, {"idle", 1.0f, true, {}});
  animator->AddClip("animation", 2, {"strike", 1.0f, true, {Note("swing", 0)}});
  for (int i = 0; i < 30; ++i) {  // set every frame, as a controller does
    animator->SetInteger("animation", 2);
    world.Step();
  }
  EXPECT_EQ(fired.size(), 2u) << "at 0 and at 1 s, not every frame";
  // Both changes happen with no frame in between, and the clip must still start over.
  animator->SetInteger("animation", 0);
  animator->SetInteger("animation", 2);
  world.Step();
  EXPECT_EQ(fired.size(), 3u) << "another value and back restarts the clip";
  world.Step(5);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  world.Step();
  EXPECT_EQ(fired.size(), 4u) << "re-enabling restarts the clip";
  EXPECT_EQ(animator->GetInteger("animation"), 2);
  EXPECT_EQ(animator->GetInteger("never declared"), 0);
}

TEST_F(AnimatorTest, ClipThatDoesNotLoopFiresOnceAndHoldsItsEnd) {
  // The event lies exactly at the clip's end, so it must fire as the clip stops there, and once,
  // although the 40 frames last four times the clip's length.
  animator->AddClip("animation", 4, {"die", 0.5f, false, {Note("fall", 0.5f)}});
  animator->SetInteger("animation", 4);
  world.Step(40);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(animator->normalizedTime(), 1.0f);
  EXPECT_EQ(animator->currentClip()->name, "die");
  animator->SetInteger("animation", 7);
  EXPECT_EQ(animator->currentClip(), nullptr) << "a value without a clip plays nothing";

  std::vector<std::string> lines;
  Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  animator->AddClip("animation", 5, {"broken", 0, true, {}});
  // The sink refers to the local list, so it is taken out before that list goes away.
  Log::SetSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"animator on \"model\": clip \"broken\" has no length, not added"});
}

TEST_F(AnimatorTest, EventThatChangesItsParameterEndsTheOldClipsEvents) {
  animator->AddClip("animation", 0, {"idle", 1.0f, true, {Note("idle", 0)}});
  AnimationEvent release{0.1f, [this] {
                           fired.push_back({"release", Time::time()});
                           animator->SetInteger("animation", 0);
                         }};
  // Both events are due at 0.1 s. The first sets the parameter back to 0, so the second belongs to
  // a clip that is no longer playing and must not fire.
  animator->AddClip("animation", 1, {"shoot", 1.0f, false, {release, Note("too late", 0.1f)}});
  // A second parameter plays its own clip alongside.
  animator->AddClip("Attack", 1, {"breathe", 0.2f, true, {Note("fire", 0.1f)}});
  animator->SetInteger("Attack", 1);
  animator->SetInteger("animation", 1);
  world.Step(3);
  using V = std::vector<std::string>;
  // The new clip's event at time 0 comes after the other parameter's event, so it is not fired
  // from inside the release callback.
  EXPECT_EQ(Names(), (V{"release", "fire", "idle"}));
  EXPECT_EQ(animator->currentClip()->name, "idle");
  EXPECT_EQ(animator->currentClip("Attack")->name, "breathe");
}

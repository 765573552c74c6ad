/*
 * Checks the displays around the fight: HUD scaling, the frame-rate meter that can drop ambient
 * occlusion, the reward choice, the developer's frame display and the tutorial caption. Parts that
 * work alone are built by hand in a bare TestWorld, while the meter and caption tests run a whole
 * BattleWorld. Frame length is an input here, given to the world's constructor or set through
 * frameTime, so the expected rates can be worked out in advance.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "battle/GameManager.h"
#include "battle/InGameScaler.h"
#include "battle/UIManager.h"
#include "battle/frame_count.h"
#include "host/render/AmbientOcclusionEffect.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "tests/battle/BattleWorld.h"
#include "tests/support/TestWorld.h"

namespace {
struct ScreenCase {
  int width, height;
  bool scaled;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << (c.scaled ? " scaled" : " as it is");
  }
};

class TallScreens : public testing::TestWithParam<ScreenCase> {};

TEST_P(TallScreens, ShrinkTheHudOnlyBeyondOneToTwo) {
  const ScreenCase c = GetParam();
  // The scale is static and outlives the world, so it is set to 1 before the case and again after
  // it, to keep one case from leaking into the next.
  InGameScaler::scale = 1;
  TestWorld w;
  // The screen must be set before the component is added: no frame is stepped, so the scaler has
  // already read the size when AddComponent returns.
  w.engine().screen = ScreenState{c.width, c.height};
  auto* scaler = w.Make("SafeArea")->AddComponent<InGameScaler>();
  const float expected = c.scaled ? 0.9f : 1.0f;
  EXPECT_EQ(scaler->transform->localScale, Vector3(expected, expected, 1));
  EXPECT_EQ(InGameScaler::scale, expected);
  InGameScaler::scale = 1;
}

// The height-to-width ratios are about 2.17, 1.78 and exactly 2. The last is the boundary, which
// still counts as not too tall.
INSTANTIATE_TEST_SUITE_P(Ratios, TallScreens,
                         testing::Values(ScreenCase{1080, 2340, true}, ScreenCase{1080, 1920, false},
                                         ScreenCase{1000, 2000, false}));

struct RateCase {
  float framesPerSecond;
  bool occlusionKept;
  friend void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.framesPerSecond << " fps, occlusion " << (c.occlusionKept ? "kept" : "dropped");
  }
};

class FrameRate : public testing::TestWithParam<RateCase> {};

// The smoothed rate reaches the steady frame rate long before the first count-in.
TEST_P(FrameRate, BelowFortyFiveAtTheCountInDropsTheOcclusionEffect) {
  const RateCase c = GetParam();
  BattleWorld b({}, 1.0f / c.framesPerSecond);
  AmbientOcclusionEffect* occlusion = Camera::main()->GetComponent<AmbientOcclusionEffect>();
  // The effect has to be on at first, or finding it off later would say nothing about the
  // count-in.
  ASSERT_TRUE(occlusion->enabled());
  ASSERT_TRUE(b.EnterFirstStage());
  // The tolerance is a tenth of the gap between the two cases, so 44.9 cannot pass for 45.
  EXPECT_NEAR(b.gm().fps, c.framesPerSecond, 0.01f);
  EXPECT_EQ(occlusion->enabled(), c.occlusionKept);
}

// The cases sit on both sides of the limit, and 45 itself keeps the effect.
INSTANTIATE_TEST_SUITE_P(Rates, FrameRate, testing::Values(RateCase{44.9f, false}, RateCase{45.0f, true}));

// The simple reward choice: three captions drawn from the examples, each remembering which it shows; a choice
// closes it and lets time run again.
TEST(RewardChoice, FillsItsCaptionsFromTheExamplesAndClosesOnAChoice) {
  TestWorld w;
  auto* ui = w.Make("Canvas")->AddComponent<UIManager>();
  ui->JoystickBack = w.Make("JoystickBack");
  ui->WinPanel = w.Make("WinPanel");
  // Hidden by hand, so that finding it active afterwards is the work of WinPanelOn.
  ui->WinPanel->SetActive(false);
  for (int i = 0; i < 3; ++i) ui->RewardText.push_back(w.Make("RewardText")->AddComponent<Text>());
  ui->rewardExample = {"+10 damage", "+50 health", "Shield"};
  ui->WinPanelOn();
  EXPECT_FALSE(ui->JoystickBack->activeSelf());
  EXPECT_TRUE(ui->WinPanel->activeSelf());
  for (int i = 0; i < 3; ++i) {
    // These bounds are asserted because the next line uses the index to look up the example. The
    // draw may repeat an example; each caption only has to match its own index.
    ASSERT_GE(ui->rewardarrIndex[i], 0);
    ASSERT_LT(ui->rewardarrIndex[i], 3);
    EXPECT_EQ(ui->RewardText[i]->text, ui->rewardExample[ui->rewardarrIndex[i]]);
  }
  // Time is stopped by hand, so the 1 read below can only come from RewardBtn.
  w.SetTimeScale(0);
  ui->RewardBtn(1);
  EXPECT_FALSE(ui->WinPanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
}

// A tenth of each new frame time goes into the mean, whatever the time scale: a frozen count-in is no slow frame.
TEST(FrameRate, SmoothsTheRealFrameTimeByATenthPerFrame) {
  BattleWorld b;
  GameManager& gm = b.gm();
  // The condition never holds, so this runs the full 3 seconds and lets the mean settle at 60.
  b.RunFor(3, [] { return false; });
  ASSERT_NEAR(gm.fps, 60, 0.05f);
  b.world().SetTimeScale(0);
  b.world().Step(5);
  EXPECT_NEAR(gm.fps, 60, 0.05f);
  b.world().SetTimeScale(1);
  // Starts from the meter's own mean, so the loop below repeats its arithmetic frame by frame
  // without carrying over a rounding difference.
  float mean = gm.deltaTime;
  b.world().frameTime = 1.0f / 30;
  for (int i = 0; i < 3; ++i) {
    b.world().Step();
    mean += (1.0f / 30 - mean) * 0.1f;
    EXPECT_FLOAT_EQ(gm.deltaTime, mean) << "frame " << i;
  }
  // After three frames 0.9^3 = 0.729 of the gap remains, a mean of about 21.2 ms or 47 fps. A
  // fourth slow frame would bring it to about 44.6, under the limit.
  EXPECT_GT(gm.fps, 45) << "three slow frames are not a slow device";
  // Sixty more frames leave about a thousandth of the gap, well within the tolerance.
  b.world().Step(60);
  EXPECT_NEAR(gm.fps, 30, 0.1f);
}

// The developer display smooths like the meter, and writes it in the top row of the window, as tall as a
// fiftieth of the window.
TEST(DeveloperDisplay, ShowsTheSmoothedFrameTimeAtTheTopLeft) {
  TestWorld w(1, 1.0f / 50);
  w.engine().screen = ScreenState{1080, 2340};
  auto* meter = w.Make("frame_count")->AddComponent<frame_count>();
  meter->deltaTime = 1.0f / 60;
  w.Step();
  // A tenth of the way from 16.67 ms to 20 ms gives 17 ms.
  EXPECT_FLOAT_EQ(meter->deltaTime, 1.0f / 60 + (1.0f / 50 - 1.0f / 60) * 0.1f);
  const auto& labels = w.engine().ui->labels();
  ASSERT_EQ(labels.size(), 1u);
  // 2340 / 50 = 46.8, cut down to a whole 46.
  EXPECT_EQ(labels[0].style.fontSize, 46);
  // The label's y counts upwards, so an upper edge at the window's full height puts it in the top
  // row.
  EXPECT_EQ(labels[0].rect.y + labels[0].rect.height, 2340);
  EXPECT_EQ(labels[0].rect.x, 0);
  EXPECT_EQ(labels[0].rect.width, 1080);
  EXPECT_EQ(labels[0].style.textColor, Color(0, 0, 0.5f, 1));
  EXPECT_EQ(labels[0].text, meter->Caption());

  const std::pair<float, const char*> captions[] = {
      {1.0f / 60, "16.7 ms (60 fps)"}, {0.0225f, "22.5 ms (44 fps)"}, {0.1f, "100.0 ms (10 fps)"}};
  // Caption() works straight from deltaTime, so no frame is stepped, which would smooth the value
  // away from the one set.
  for (const auto& [seconds, text] : captions) {
    meter->deltaTime = seconds;
    EXPECT_EQ(meter->Caption(), text);
  }
}

// The tutorial's call to tap is read where the thumb is not: clear of the joystick ring.
TEST(TutorialCaption, IsClearOfTheJoystickRing) {
  BattleWorld b({0, 0});
  ASSERT_TRUE(b.EnterFirstStage());
  ASSERT_TRUE(b.RunFor(4, [&] { return b.gm().tutorialPanel->activeSelf(); }));
  GameObject* caption = b.world().Find("TapToPlay");
  ASSERT_NE(caption, nullptr);
  Vector3 text[4], ring[4];
  caption->GetComponent<RectTransform>()->GetWorldCorners(text);
  UIManager::instance->JoystickBack->GetComponent<RectTransform>()->GetWorldCorners(ring);
  // Corner 0 is the lower left and corner 2 the upper right. The boxes are apart if any one of the
  // four sides clears the other box, and edges that merely touch count as apart.
  const bool apart =
      text[2].x <= ring[0].x || ring[2].x <= text[0].x || text[2].y <= ring[0].y || ring[2].y <= text[0].y;
  EXPECT_TRUE(apart) << "caption from (" << text[0].x << ", " << text[0].y << ") to (" << text[2].x << ", " << text[2].y
                     << "), ring from (" << ring[0].x << ", " << ring[0].y << ") to (" << ring[2].x << ", " << ring[2].y
                     << ")";
}
}  // namespace

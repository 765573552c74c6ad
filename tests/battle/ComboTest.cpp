#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/battle/BattleWorld.h"

namespace {
// Counted at the start panel: no enemy can hit the hero there and end the combo early.
class Combo : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(b.WaitForStartPanel()); }
  BattleWorld b;
  GameManager& gm = b.gm();
};

// Each landed hit gives the combo another ComboTimer (3 s) of game time; the gap is measured from the last hit,
// not from the first.
TEST_F(Combo, SurvivesGapsUnderThreeSecondsAndEndsAfterThree) {
  gm.UIComboTexting();
  b.world().StepSeconds(2.9f);
  gm.UIComboTexting();
  EXPECT_EQ(gm.ComboInt, 2);
  EXPECT_EQ(gm.ComboText->text, "2");
  EXPECT_EQ(gm.ComboText->color.a, 1) << "the fade starts over at each hit";
  EXPECT_EQ(gm.comboBack->color, Color::White());
  EXPECT_TRUE(gm.ComboEffect->activeSelf());

  b.world().StepSeconds(2.9f);
  EXPECT_EQ(gm.ComboInt, 2) << "5.8 s after the first hit, 2.9 s after the last";
  EXPECT_GT(gm.ComboText->color.a, 0);
  b.world().StepSeconds(0.2f);
  EXPECT_EQ(gm.ComboInt, 0);
  EXPECT_EQ(gm.ComboText->text, "");
  EXPECT_EQ(gm.ComboText->color, Color::White());
  EXPECT_EQ(gm.comboBack->color.a, 0);
  EXPECT_EQ(gm.comboImage->color.a, 0);

  gm.UIComboTexting();
  EXPECT_EQ(gm.ComboInt, 1);
  EXPECT_EQ(gm.ComboText->text, "1");
}

// Hit-stop and slow motion stretch the combo's life: its fade runs on game time.
TEST_F(Combo, LivesOnGameTime) {
  gm.UIComboTexting();
  b.world().SetTimeScale(0.25f);
  b.world().StepSeconds(8);
  EXPECT_EQ(gm.ComboInt, 1) << "8 real seconds at a quarter speed are 2 s of game time";
  b.world().StepSeconds(4.2f);
  EXPECT_EQ(gm.ComboInt, 0);
}

// A hit in the middle of the pop punches from the resting size, so quick hits never leave the caption grown.
TEST_F(Combo, QuickHitsLeaveTheCaptionAtRest) {
  for (int i = 0; i < 5; ++i) {
    gm.UIComboTexting();
    b.world().Step(4);
  }
  b.world().StepSeconds(0.3f);
  EXPECT_EQ(gm.ComboInt, 5);
  EXPECT_NEAR(gm.ComboText->transform->localScale.x, 1, 1e-4f);
}
}  // namespace

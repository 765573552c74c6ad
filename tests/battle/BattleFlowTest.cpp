/*
 * Walks one battle from its start panel to a steered hero, checking the labels, the panels and the
 * hero at the stops on the way. The steps build on each other: a wait brings the game to the state
 * that the next checks and touches need. A wait that runs out ends the test there.
 */
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"
#include "player/PlayerMove.h"
#include "tests/battle/BattleWorld.h"

namespace {
// The way a player meets the first stage: the start panel, START pressed with the finger, the hero rising
// through the portal, the frozen count-in, then a hero that runs where the finger drags.
TEST(BattleFlow, StartButtonLeadsThroughTheEntranceAndCountInToASteerableHero) {
  // The saved stage counts from 0, so 4 is shown as STAGE 5 and its first small stage as 5-1.
  BattleWorld b({4, 3});
  GameManager& gm = b.gm();
  PlayerMove* hero = PlayerMove::instance;
  ASSERT_NE(hero, nullptr);

  ASSERT_TRUE(b.WaitForStartPanel());
  EXPECT_EQ(gm.StageTxt->text, "STAGE 5");
  EXPECT_EQ(gm.StagenumTxt->text, "5-1");
  EXPECT_EQ(gm.lv_txt->text, "1");
  EXPECT_LT(gm.Player->transform.position().y, 0) << "the hero waits under the floor";
  EXPECT_FALSE(hero->enabled());

  b.Tap(gm.buffButton[1]);
  ASSERT_TRUE(b.RunFor(4, [&] { return gm.StartEndPortalEffect->activeSelf(); }));
  EXPECT_FALSE(gm.StartPanel->activeSelf());
  ASSERT_TRUE(b.RunFor(2, [&] { return gm.Player->transform.position().y >= 1 - 1e-4f; }));

  ASSERT_TRUE(b.WaitForCountIn());
  EXPECT_EQ(gm._enemyNum, 6);
  EXPECT_TRUE(hero->enabled());
  EXPECT_TRUE(UIManager::instance->JoystickBack->activeSelf());
  ASSERT_TRUE(b.WaitForFight());

  const Vector3 from = gm.Player->transform.position();
  const Vector2 finger(540, 900);
  b.world().PointerDown(finger);
  // The press gets a frame of its own, so the drag starts from a finger that is already down.
  b.world().Step();
  b.world().PointerMove(finger + Vector2(200, 0));
  b.world().StepSeconds(0.5f);
  const Vector3 moved = gm.Player->transform.position();
  EXPECT_GT(moved.x - from.x, 2) << "dragged to the right, the hero runs right";
  EXPECT_NEAR(moved.z, from.z, 0.5f);

  b.world().PointerUp();
  // The hero has 0.2 s to come to rest; only movement in the 0.3 s after that counts as a failure.
  b.world().StepSeconds(0.2f);
  const Vector3 stopped = gm.Player->transform.position();
  b.world().StepSeconds(0.3f);
  EXPECT_NEAR(glm::distance(gm.Player->transform.position(), stopped), 0, 0.05f) << "letting go stops the hero";
}
}  // namespace

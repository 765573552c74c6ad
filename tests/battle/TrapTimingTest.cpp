#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "host/core/Engine.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/navigation/Navigation.h"
#include "host/scene/GameObject.h"
#include "tests/battle/BattleWorld.h"

// A crossbow's obstacle comes on a tenth of a second of play after the crossbow, whether the wave's set-up made
// it (first wave, inside a routine, just before the count-in freezes time) or the start panel's fade woke it
// (next wave, inside a tween's completion); agents steer round it from the next frame, as navigation runs
// before routines.
TEST(TrapTiming, CrossbowObstacleComesOnATenthOfASecondAfterTheCrossbow) {
  BattleWorld b({6});
  GameManager& gm = b.gm();
  const Engine& engine = b.world().engine();
  const double frame = b.world().frameTime;
  ASSERT_TRUE(b.WaitForStartPanel());
  for (int wave = 0; wave < 2; ++wave) {
    SCOPED_TRACE(wave == 0 ? "made for the first wave" : "woken for the second");
    double activeAt = -1, onAt = -1, steeredAt = -1;
    auto watch = [&] {
      GameObject* bow = gm.crossbowList.empty() ? nullptr : gm.crossbowList.front();
      if (!bow) return false;
      const double now = engine.time.scaledTime;
      if (activeAt < 0 && bow->activeInHierarchy()) activeAt = now;
      if (activeAt >= 0 && onAt < 0 && bow->GetComponent<NavMeshObstacle>()->enabled()) onAt = now;
      if (onAt >= 0 && !engine.navigation->footprints().empty()) steeredAt = now;
      return steeredAt >= 0;
    };
    if (wave == 0) {
      b.Tap(gm.buffButton[1]);
    } else {
      ASSERT_TRUE(b.ClearWave());
      ASSERT_FALSE(gm.crossbowList.front()->activeInHierarchy());
      gm.PressStartBtn();
    }
    ASSERT_TRUE(b.RunFor(10, watch));
    EXPECT_NEAR(onAt - activeAt, 0.1, frame + 1e-6);
    EXPECT_LE(steeredAt - onAt, frame + 1e-6);
  }
}

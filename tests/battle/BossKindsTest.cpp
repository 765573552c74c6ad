#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "bosses/BossArcher.h"
#include "bosses/BossKnight.h"
#include "bosses/BossMage.h"
#include "bosses/BossSpear.h"
#include "bosses/skills/BossDiveAttack.h"
#include "bosses/skills/BossFlyingAttack.h"
#include "bosses/skills/BossHopAttack.h"
#include "bosses/skills/BossSkillReady.h"
#include "bosses/skills/QuakeAttack.h"
#include "bosses/skills/RotateAttack.h"
#include "bosses/skills/SlashDownAttack.h"
#include "bosses/skills/SmashDownAttack.h"
#include "bosses/skills/WhirldWindAttack.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/battle/BossArena.h"

namespace {
// Markings and boss shots still live in the battle.
int LivePieces() {
  int live = 0;
  for (const auto& obj : Engine::Current().scenes.active()->objects()) {
    if (!obj->activeInHierarchy()) continue;
    if (obj->GetComponent<BossSkillReady>() || obj->GetComponent<BossFlyingAttack>() ||
        obj->GetComponent<BossDiveAttack>() || obj->GetComponent<BossHopAttack>() || obj->GetComponent<QuakeAttack>() ||
        obj->GetComponent<RotateAttack>() || obj->GetComponent<SlashDownAttack>() ||
        obj->GetComponent<SmashDownAttack>() || obj->GetComponent<WhirldWindAttack>())
      ++live;
  }
  return live;
}

// Each stage's boss is the next in the cycle: knight, archer, mage, spear, and round again.
TEST(BossCycle, EachStageBringsTheNextBoss) {
  auto kind = [](const BossMove* b) {
    if (dynamic_cast<const BossKnight*>(b)) return 0;
    if (dynamic_cast<const BossArcher*>(b)) return 1;
    if (dynamic_cast<const BossMage*>(b)) return 2;
    return dynamic_cast<const BossSpear*>(b) ? 3 : -1;
  };
  struct Turn {
    int stage, kind;
  };
  for (const Turn t : {Turn{1, 1}, Turn{2, 2}, Turn{3, 3}, Turn{4, 0}, Turn{5, 1}}) {
    BattleWorld b{SavedProgress{t.stage}};
    ASSERT_TRUE(b.EnterBossStage());
    ASSERT_NE(b.gm().BossTemp, nullptr);
    const BossMove* boss = b.gm().BossTemp->GetComponent<BossMove>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(kind(boss), t.kind) << "stage " << t.stage;
  }
}

struct CancelCase {
  const char* name;
  int kind;
  int skill;
  // How far into the skill the boss dies: a share of its announcement, plus seconds.
  float ofReady, plus;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class BossDiesMidSkill : public testing::TestWithParam<CancelCase> {};

// The boss dies in the middle of a skill from two hits in one step: one victory, one stage raised, and every
// marking and shot of the boss gone with it, so that nothing strikes after the victory.
TEST_P(BossDiesMidSkill, OneVictoryAndNothingLeftLive) {
  const CancelCase c = GetParam();
  BossArena a(2, c.kind);
  ASSERT_TRUE(a.ready());
  BossMove& boss = a.any();
  a.OfferOnly(c.skill);
  a.PlaceHero(0, -20, 1e6f);
  a.Seconds(boss.SkillReadyTime[static_cast<std::size_t>(c.skill)] * c.ofReady + c.plus);
  ASSERT_GT(LivePieces(), 0) << "the skill is under way";
  ASSERT_FALSE(boss.IsBossDead());
  boss.BossGetDamage(boss.CurHP);
  boss.BossGetDamage(500);
  EXPECT_EQ(DataManager::instance->StageIndex, 3);
  EXPECT_EQ(LivePieces(), 0);
  const float hp = a.hero().CurHP;
  a.Seconds(3);
  EXPECT_EQ(a.hero().CurHP, hp) << "nothing strikes after the victory";
  EXPECT_EQ(LivePieces(), 0);
  EXPECT_EQ(DataManager::instance->StageIndex, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, BossDiesMidSkill,
    testing::Values(CancelCase{"ArcherFan", 1, 0, 0.5f, 0}, CancelCase{"ArcherFanArrowsFlying", 1, 0, 1, 0.2f},
                    CancelCase{"ArcherDivingArrows", 1, 1, 1, 0.4f}, CancelCase{"ArcherRing", 1, 2, 1.3f, 0},
                    CancelCase{"ArcherUltimateVolleys", 1, 3, 1, 0.8f}, CancelCase{"MageMeteorHops", 2, 0, 1, 0.6f},
                    CancelCase{"MageQuakeShocks", 2, 1, 1, 0.2f}, CancelCase{"MageBurstShots", 2, 2, 1, 0.4f},
                    CancelCase{"MageOrbs", 2, 3, 1, 0.6f}, CancelCase{"SpearSlashWaves", 3, 0, 1, 0.3f},
                    CancelCase{"SpearSlashSparks", 3, 0, 1, 1.4f}, CancelCase{"SpearSmashSeries", 3, 1, 1, 0.3f},
                    CancelCase{"SpearWhirlwind", 3, 2, 1, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

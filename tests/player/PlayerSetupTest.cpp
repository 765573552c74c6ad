/*
 * Checks how saved levels turn into the hero's stats and looks, and how the hero and the joystick
 * stand before any input. A HeroWorld takes the levels in its constructor, writes them to the data
 * record before building the hero and then steps one frame, so a test can read finished stats at
 * once. The later tests cover the armour material, the sword buffs and the health bar.
 */
#include <gtest/gtest.h>

#include "host/render/MeshRenderer.h"
#include "host/ui/Text.h"
#include "tests/player/HeroWorld.h"

namespace {

struct LevelCase {
  const char* name;
  Levels levels;
  // The rows fit these rules: health 100 + 50 per level, damage 10 + 10 per level, and special 1 +
  // 40 / (20 + level), so level 5 gives 1 + 40 / 25 = 2.6 and level 20 gives 2.
  float maxHP, damage, maxSP;
  // Both indices fit one step every four levels, stopping at the last entry: attack 3 still gives
  // sword 0, 4 gives 1, and 500 gives 4.
  int armor, weapon;
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTable, SavedLevelsBecomeStatsAndLooks) {
  const LevelCase& c = GetParam();
  HeroWorld world(c.levels);
  PlayerMove& hero = *world.move;
  EXPECT_FLOAT_EQ(hero.MaxHP, c.maxHP);
  EXPECT_FLOAT_EQ(hero.CurHP, c.maxHP);
  EXPECT_FLOAT_EQ(world.data->LastCurHP, c.maxHP);
  EXPECT_FLOAT_EQ(hero.Damage, c.damage);
  EXPECT_FLOAT_EQ(hero.MaxSP, c.maxSP);
  EXPECT_FLOAT_EQ(hero.Chargetimer, c.maxSP / 3);
  EXPECT_FLOAT_EQ(hero.Chargetimer1, c.maxSP * 2 / 3);
  EXPECT_FLOAT_EQ(hero.Chargetimer2, c.maxSP);
  EXPECT_FLOAT_EQ(hero.Range, 50);
  EXPECT_FLOAT_EQ(hero.MaxSpeed, HeroWorld::kMaxSpeed);
  EXPECT_FLOAT_EQ(hero.Friction, HeroWorld::kFriction);
  EXPECT_EQ(hero.cur_Armor, c.armor);
  EXPECT_EQ(hero.cur_Weapon, c.weapon);
  for (int i = 0; i < static_cast<int>(hero.char_Weapon.size()); ++i)
    EXPECT_EQ(hero.char_Weapon[i]->activeSelf(), i == c.weapon) << "weapon " << i;
  // Compares colours and not pointers, because the hero wears its own copy of the table's
  // material.
  EXPECT_EQ(hero._material->material()->color, world.data->armorMaterial[c.armor]->color);
}

INSTANTIATE_TEST_SUITE_P(
    Hero, LevelTable,
    ::testing::Values(LevelCase{"Fresh", {0, 0, 0}, 100, 10, 3.0f, 0, 0},
                      LevelCase{"AttackThreeKeepsFirstSword", {3, 0, 0}, 100, 40, 3.0f, 0, 0},
                      LevelCase{"AttackFourShowsSecondSword", {4, 0, 0}, 100, 50, 3.0f, 0, 1},
                      LevelCase{"AttackFarBeyondKeepsLastSword", {500, 0, 0}, 100, 5010, 3.0f, 0, 4},
                      LevelCase{"HealthFourShowsSecondArmour", {0, 4, 0}, 300, 10, 3.0f, 1, 0},
                      LevelCase{"HealthFarBeyondKeepsLastArmour", {0, 900, 0}, 45100, 10, 3.0f, 5, 0},
                      LevelCase{"SpecialTwentyHalvesTheExtra", {0, 0, 20}, 100, 10, 2.0f, 0, 0},
                      LevelCase{"SpecialFive", {0, 0, 5}, 100, 10, 2.6f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroSetup, SpecialTwentyGivesTheExactThresholds) {
  HeroWorld world({0, 0, 20});
  EXPECT_EQ(world.move->MaxSP, 2.0f);
  EXPECT_NEAR(world.move->Chargetimer, 0.667f, 1e-3f);
  EXPECT_NEAR(world.move->Chargetimer1, 1.333f, 1e-3f);
  EXPECT_EQ(world.move->Chargetimer2, 2.0f);
}

TEST(HeroSetup, ArmourIsTheHerosOwnCopyWornByTheWholeBody) {
  // Health level 9 selects armour 2, the entry checked below.
  HeroWorld world({0, 9, 0});
  Material* worn = world.move->_material->material();
  // Blinking the hero must not light up the shared look that the lobby figure wears too.
  worn->SetFloat("_Metallic", 1);
  EXPECT_EQ(world.data->armorMaterial[2]->GetFloat("_Metallic"), 0.0f);
  // Counts the parts that hold the very same material object; an equal-looking copy would not
  // count.
  int armourParts = 0;
  for (MeshRenderer* part : world.hero->GetComponentsInChildren<MeshRenderer>(true))
    if (part->sharedMaterial().get() == worn) ++armourParts;
  EXPECT_GT(armourParts, 1) << "helmet, shoulders and arms change with the torso";
}

TEST(HeroSetup, TwoSwordBuffsGrowWeaponAndSlash) {
  HeroWorld world({4, 0, 0});
  PlayerMove& hero = *world.move;
  GameObject* sword = hero.char_Weapon[hero.cur_Weapon];
  EXPECT_EQ(sword->transform.localScale, Vector3(1));
  EXPECT_EQ(hero.SwordEffect->transform.localScale, Vector3(3.5f));
  for (int buff = 0; buff < 2; ++buff) {
    // Raised before each size change. After two rounds the sword has gone from 1 to 2 and the
    // slash from 3.5 to 6.9.
    hero.SwordPower += 1;
    hero.WeaponSizeChange();
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_FLOAT_EQ(sword->transform.localScale[axis], 2.0f);
    EXPECT_FLOAT_EQ(hero.SwordEffect->transform.localScale[axis], 6.9f);
  }
}

TEST(HeroSetup, BeforeTheFirstFrameTheJoystickRests) {
  HeroWorld world;
  PlayerMove& hero = *world.move;
  EXPECT_EQ(hero.JoyStickBack, world.ui->JoystickBack);
  EXPECT_EQ(Ui::RectOf(hero.JoyStickBack)->anchoredPosition(), Vector2(0, 450));
  EXPECT_EQ(hero.JoyStickBack->GetComponent<Image>()->color, Color(1, 1, 1, 0.3f));
  EXPECT_EQ(hero.JoyStick->GetComponent<Image>()->color, Color(1, 1, 1, 0.3f));
  EXPECT_EQ(hero.SwordDir, Vector3(90, 0, 0));
  EXPECT_EQ(hero.hpTxt->text, "100");
}

TEST(HeroSetup, HealthBarShowsFractionalDamage) {
  HeroWorld world({0, 1, 0});
  // Written directly, so the bar has to be refreshed by hand. Health level 1 makes the maximum
  // 150, so the fill is 87.5 / 150, about 0.583.
  world.move->CurHP = 87.5f;
  world.move->ChangeHPBarImage();
  EXPECT_EQ(world.move->hpTxt->text, "87.5");
  EXPECT_FLOAT_EQ(world.move->HPBarImage->fillAmount(), 87.5f / 150);
  world.w.StepSeconds(0.5f);
  EXPECT_EQ(world.move->HPBarImage->color, Color::White()) << "the yellow flash fades back";
}

}  // namespace

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/core/Math.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/time/Time.h"
#include "host/tweens/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/battle/AdvertWorld.h"
#include "tests/battle/BattleWorld.h"

namespace {
constexpr int kHeal = 4, kShield = 1, kDamage = 2;

// Shown (switched on and grown back) and live, as a finger would find it.
bool Live(GameObject* button) {
  return button->activeSelf() && button->GetComponent<Button>()->interactable &&
         std::abs(button->transform.localScale.x - 1) < 1e-3f;
}

// Out of a finger's reach: switched off, or shrunk away and not answering.
bool Dead(GameObject* button) {
  const bool shrunk = button->transform.localScale.x < 1e-3f;
  return !button->activeSelf() || (!button->GetComponent<Button>()->interactable && shrunk);
}

float CardX(GameManager& gm) { return gm.Paper->GetComponent<RectTransform>()->anchoredPosition().x; }

// What a granted buff leaves behind, to tell afterwards which kind was granted.
struct Granted {
  int blades, shield, dragons, lightning, swordSize;
  float damage, maxHP;

  static Granted Of(GameManager& gm) {
    const PlayerMove& hero = *PlayerMove::instance;
    return {gm.buffSwordIndex, gm.buffShieldInt, gm.draonEffectIndex, hero.ElectricPower,
            hero.SwordPower,   hero.Damage,      hero.MaxHP};
  }
  // The one kind that changed between the two, or -1. The heal leaves no trace here; it is never offered on
  // the first small stage, where these spins run.
  static int Kind(const Granted& before, const Granted& after) {
    const std::array<bool, 8> changed = {after.blades != before.blades,
                                         after.shield != before.shield,
                                         after.damage != before.damage,
                                         after.maxHP != before.maxHP,
                                         false,
                                         after.dragons != before.dragons,
                                         after.lightning != before.lightning,
                                         after.swordSize != before.swordSize};
    if (std::count(changed.begin(), changed.end(), true) != 1) return -1;
    return static_cast<int>(std::find(changed.begin(), changed.end(), true) - changed.begin());
  }
};

// Degrees between a slot's picture and the pointer, seen from the wheel's centre.
float DegreesOffPointer(GameManager& gm, int slot) {
  const Vector3 centre = gm.BuffCircle->transform.position();
  const Vector3 pointer = GameObject::Find("WheelPointer")->transform.position();
  const Vector3 picture = gm.buffImage[slot]->transform->position();
  const Vector2 p(pointer - centre), s(picture - centre);
  const float cosine = glm::dot(p, s) / (glm::length(p) * glm::length(s));
  return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * Math::Rad2Deg;
}

// A player with one key: the key spin beside START; once the key is spent, the advert spin instead, and a failed
// advert gives back only what fits the purse.
TEST(Roulette, OfferTheSpinThatTheKeyCountPaysFor) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  EXPECT_EQ(gm.keyCount, 1);
  EXPECT_EQ(gm.keyTxt->text, "X   1");
  EXPECT_TRUE(Live(gm.buffButton[0]));
  EXPECT_TRUE(Live(gm.buffButton[1]));
  EXPECT_FALSE(gm.buffButton[2]->activeSelf());

  b.Tap(gm.buffButton[0]);
  EXPECT_EQ(gm.keyCount, 0);
  EXPECT_EQ(gm.keyTxt->text, "X   0");
  for (GameObject* button : gm.buffButton) EXPECT_FALSE(button->GetComponent<Button>()->interactable);
  ASSERT_TRUE(b.WaitForCountIn()) << "the spin of the first small stage goes on into the entrance";
  ASSERT_TRUE(b.WaitForFight());

  ASSERT_TRUE(b.ClearWave());
  ASSERT_TRUE(b.RunFor(1, [&] { return Live(gm.buffButton[1]) && Live(gm.buffButton[2]); }));
  EXPECT_FALSE(gm.buffButton[0]->activeSelf());
  EXPECT_EQ(gm.keyTxt->text, "X   0");

  b.Tap(gm.buffButton[2]);
  for (GameObject* button : gm.buffButton) EXPECT_FALSE(button->GetComponent<Button>()->interactable);
  ASSERT_TRUE(b.RunFor(3.5f, [&] { return Live(gm.buffButton[1]) && Live(gm.buffButton[2]); }));
  EXPECT_FALSE(gm.buffButton[0]->activeSelf()) << "no key spin without a key";

  b.Tap(gm.buffButton[1]);
  ASSERT_TRUE(b.WaitForCountIn()) << "START leads on to the second wave";
  EXPECT_EQ(gm._enemyNum, 6);
}

// The advert that did not pay hands the panel back after 3 s, and the key may still be spent.
TEST(Roulette, FailedAdvertGivesTheButtonsBackAfterThreeSecondsForAKeySpin) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  gm.RollADBuff();
  b.world().StepSeconds(2.9f);
  for (GameObject* button : gm.buffButton) EXPECT_TRUE(Dead(button));
  b.world().StepSeconds(0.35f);
  EXPECT_TRUE(Live(gm.buffButton[0]));
  EXPECT_TRUE(Live(gm.buffButton[1]));
  EXPECT_FALSE(gm.buffButton[2]->activeSelf()) << "a button that was off stays off";
  EXPECT_TRUE(gm.StartPanel->activeSelf());
  EXPECT_EQ(gm.keyCount, 1);

  const Granted before = Granted::Of(gm);
  b.Tap(gm.buffButton[0]);
  EXPECT_EQ(gm.keyCount, 0);
  ASSERT_TRUE(b.WaitForCountIn());
  EXPECT_NE(Granted::Kind(before, Granted::Of(gm)), -1);
}

// A paid advert spins without a key; its close comes after the reward and must not bring the buttons back on
// a panel that is leaving.
TEST(Roulette, PaidAdvertSpinsForFreeAndItsCloseLeavesThePanelAlone) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  const Granted before = Granted::Of(gm);
  gm.ADBuffGet();
  gm.ADBuffCancel();
  // The close's 3 s end while the card is still sliding away.
  b.world().StepSeconds(3.2f);
  EXPECT_TRUE(gm.StartPanel->activeSelf());
  for (GameObject* button : gm.buffButton) EXPECT_TRUE(Dead(button));
  EXPECT_EQ(gm.keyCount, 1);
  EXPECT_NE(Granted::Kind(before, Granted::Of(gm)), -1);
  ASSERT_TRUE(b.WaitForCountIn());
}

// A stale key-spin button, or any other way in, spins nothing at 0 keys: no free buff and no "X   -1".
TEST(Roulette, TheKeySpinWorksOnlyWhileAKeyIsHeld) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  gm.keyCount = 0;
  gm.BuffButtonOnOff();
  const Granted before = Granted::Of(gm);
  gm.RollBuff();
  b.world().StepSeconds(2.5f);
  EXPECT_EQ(gm.keyCount, 0);
  EXPECT_EQ(gm.keyTxt->text, "X   1") << "the caption is left as it was";
  EXPECT_EQ(Granted::Kind(before, Granted::Of(gm)), -1);
  EXPECT_TRUE(Live(gm.buffButton[1]));
  EXPECT_TRUE(Live(gm.buffButton[2]));
  EXPECT_FALSE(gm.buffButton[0]->activeSelf());
}

// The player sees what the wheel won: the buff's name and picture over the panel, lasting into the count-in,
// and a ring round the winning slot until the next panel.
TEST(Roulette, TheWonBuffIsNamedAndItsSlotRinged) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  EXPECT_FALSE(gm.buffWonObj->activeSelf());
  const Granted before = Granted::Of(gm);
  b.Tap(gm.buffButton[0]);
  ASSERT_TRUE(b.RunFor(3, [&] { return gm.buffWonObj->activeSelf(); }));
  const int kind = Granted::Kind(before, Granted::Of(gm));
  ASSERT_NE(kind, -1);
  static constexpr const char* kNames[] = {"BLADES!",    "SHIELD!", "POWER UP!",  "HEALTH UP!",
                                           "FULL HEAL!", "DRAGON!", "LIGHTNING!", "BIG SWORD!"};
  EXPECT_EQ(gm.buffWonTxt->text, kNames[kind]);
  EXPECT_EQ(gm.buffWonIcon->sprite.shape, gm.buffSprite[kind].shape);
  const int slot = static_cast<int>(std::find(gm.buffIndex.begin(), gm.buffIndex.end(), kind) - gm.buffIndex.begin());
  ASSERT_LT(slot, 4);
  EXPECT_TRUE(gm.buffWonMark->activeSelf());
  EXPECT_LT(glm::distance(gm.buffWonMark->transform.position(), gm.buffImage[slot]->transform->position()), 1e-3f);

  ASSERT_TRUE(b.RunFor(2, [&] { return std::abs(CardX(gm)) > 0.01f; }));
  EXPECT_TRUE(gm.buffWonObj->activeSelf()) << "still up as the card leaves";
  EXPECT_NEAR(gm.buffWonObj->transform.localScale.x, 1, 1e-3f);
  ASSERT_TRUE(b.RunFor(3, [&] { return !gm.buffWonObj->activeSelf(); })) << "gone by itself";

  ASSERT_TRUE(b.WaitForCountIn());
  ASSERT_TRUE(b.WaitForFight());
  ASSERT_TRUE(b.ClearWave());
  EXPECT_FALSE(gm.buffWonMark->activeSelf()) << "a fresh wheel for the next small stage";
}

// A player with no key presses the advert spin: a paid advert spins and names the buff; any other outcome hands
// back START and the advert spin after 3 s, never the key spin.
class AdvertSpin : public testing::TestWithParam<AdOutcome> {};

TEST_P(AdvertSpin, PaysWithASpinOrGivesThePanelBackWithoutTheKeySpin) {
  AdvertWorld a;
  BattleWorld& b = a.b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  gm.keyCount = 0;
  gm.BuffButtonOnOff();
  b.world().StepSeconds(0.3f);
  const Granted before = Granted::Of(gm);
  a.Prepare(GetParam());
  b.Tap(gm.buffButton[2]);
  for (GameObject* button : gm.buffButton) EXPECT_FALSE(button->GetComponent<Button>()->interactable);
  a.Answer(GetParam());
  if (GetParam() == AdOutcome::Pay) {
    ASSERT_TRUE(b.RunFor(3, [&] { return gm.buffWonObj->activeSelf(); }));
    EXPECT_NE(Granted::Kind(before, Granted::Of(gm)), -1);
    EXPECT_TRUE(b.WaitForCountIn());
    EXPECT_EQ(gm.keyCount, 0);
    return;
  }
  b.world().StepSeconds(2.9f);
  EXPECT_FALSE(Live(gm.buffButton[2]));
  ASSERT_TRUE(b.RunFor(0.5f, [&] { return Live(gm.buffButton[1]) && Live(gm.buffButton[2]); }));
  EXPECT_FALSE(gm.buffButton[0]->activeSelf());
  EXPECT_EQ(Granted::Kind(before, Granted::Of(gm)), -1);
  EXPECT_FALSE(gm.buffWonObj->activeSelf());
  b.Tap(gm.buffButton[0]);
  EXPECT_EQ(gm.keyCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Roulette, AdvertSpin,
                         testing::Values(AdOutcome::Pay, AdOutcome::CloseEarly, AdOutcome::FailToDisplay,
                                         AdOutcome::NotReady),
                         [](const auto& info) { return std::string(AdOutcomeName(info.param)); });

struct SpinCase {
  const char* name;
  void (GameManager::*spin)();
  float punchEnds;  // seconds after the press
  friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
};

class SpinTiming : public testing::TestWithParam<SpinCase> {};

// The wheel turns for 2 s, the slot's punch follows, and the first small stage starts when the punch ends.
TEST_P(SpinTiming, GrantsAtTheStopAndLeavesThePanelWhenThePunchEnds) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  const Granted before = Granted::Of(gm);
  const float pressed = Time::time();
  (gm.*GetParam().spin)();
  ASSERT_TRUE(b.RunFor(3, [&] { return !Tweens::IsTweening(&gm.BuffCircle->transform); }));
  EXPECT_NEAR(Time::time() - pressed, 2, 2 * b.world().frameTime);
  EXPECT_NE(Granted::Kind(before, Granted::Of(gm)), -1) << "granted the moment the wheel stops";

  ASSERT_TRUE(b.RunFor(2, [&] { return std::abs(CardX(gm)) > 0.01f; }));
  EXPECT_NEAR(Time::time() - pressed, GetParam().punchEnds, 3 * b.world().frameTime);
}

INSTANTIATE_TEST_SUITE_P(Roulette, SpinTiming,
                         testing::Values(SpinCase{"Key", &GameManager::RollBuff, 3.5f},
                                         SpinCase{"Advert", &GameManager::ADBuffGet, 2.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

class SpinLanding : public testing::TestWithParam<std::uint32_t> {};

// Whatever slot wins, the wheel turns the full way (five turns and more) and stops with that slot's picture
// under the pointer, and that slot's buff is the one granted.
TEST_P(SpinLanding, StopsTheGrantedSlotUnderThePointer) {
  BattleWorld b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.WaitForStartPanel());
  Random::InitState(GetParam());
  const Granted before = Granted::Of(gm);
  gm.RollBuff();
  float turned = 0, last = Math::EulerAngles(gm.BuffCircle->transform.localRotation).z;
  ASSERT_TRUE(b.RunFor(3, [&] {
    const float now = Math::EulerAngles(gm.BuffCircle->transform.localRotation).z;
    turned += Math::DeltaAngle(last, now);
    last = now;
    return !Tweens::IsTweening(&gm.BuffCircle->transform);
  }));
  EXPECT_GE(turned, 1800 - 45);
  EXPECT_LT(turned, 1800 + 270 + 45);

  std::array<float, 4> off{};
  for (int slot = 0; slot < 4; ++slot) off[slot] = DegreesOffPointer(gm, slot);
  const int won = static_cast<int>(std::min_element(off.begin(), off.end()) - off.begin());
  EXPECT_LE(off[won], 45 + 1e-3f);
  EXPECT_EQ(Granted::Kind(before, Granted::Of(gm)), gm.buffIndex[won]);
}

INSTANTIATE_TEST_SUITE_P(Roulette, SpinLanding, testing::Range<std::uint32_t>(1, 9));

struct DrawCase {
  const char* name;
  int smallStage;
  int shieldCharges;
  bool hurt;
  bool healOffered, shieldOffered;
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

class SlotDraw : public testing::TestWithParam<DrawCase> {};

// Four different kinds every time; the heal only for a hurt hero after the first small stage, the shield only
// while a charge is missing.
TEST_P(SlotDraw, FillsFourDifferentAllowedKinds) {
  const DrawCase c = GetParam();
  BattleWorld b;
  GameManager& gm = b.gm();
  PlayerMove& hero = *PlayerMove::instance;
  gm.StageSmallIndex = c.smallStage;
  gm.buffShieldInt = c.shieldCharges;
  hero.CurHP = c.hurt ? hero.MaxHP - 1 : hero.MaxHP;
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) {
    gm.BuffPanelOn();
    ASSERT_EQ(gm.buffIndex.size(), 4u);
    const std::set<int> kinds(gm.buffIndex.begin(), gm.buffIndex.end());
    ASSERT_EQ(kinds.size(), 4u);
    for (int slot = 0; slot < 4; ++slot) ASSERT_EQ(gm.buffImage[slot]->sprite, gm.buffSprite[gm.buffIndex[slot]]);
    seen.insert(kinds.begin(), kinds.end());
  }
  EXPECT_EQ(seen.count(kHeal) == 1, c.healOffered);
  EXPECT_EQ(seen.count(kShield) == 1, c.shieldOffered);
  EXPECT_EQ(seen.size(), 6u + c.healOffered + c.shieldOffered);
}

INSTANTIATE_TEST_SUITE_P(Roulette, SlotDraw,
                         testing::Values(DrawCase{"FirstSmallStageHurt", 0, 0, true, false, true},
                                         DrawCase{"FullShieldFullHealth", 1, 3, false, false, false},
                                         DrawCase{"OneChargeLostHurt", 2, 2, true, true, true},
                                         DrawCase{"FullShieldHurt", 2, 3, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The number buffs stack on the hero's base values of its saved levels.
TEST(GetBuff, NumberBuffsAddTheHerosBaseValuesAgain) {
  BattleWorld b;
  GameManager& gm = b.gm();
  PlayerMove& hero = *PlayerMove::instance;
  DataManager& data = *DataManager::instance;
  data.AttackLevel = 2;
  data.HPLevel = 1;
  hero.CharInit();
  ASSERT_EQ(hero.Damage, 30);
  ASSERT_EQ(hero.MaxHP, 150);

  gm.GetBuff(kDamage);
  gm.GetBuff(kDamage);
  EXPECT_EQ(hero.Damage, 90);

  hero.CurHP = 40;
  gm.GetBuff(3);
  EXPECT_EQ(hero.MaxHP, 300);
  EXPECT_EQ(hero.CurHP, 190);
  EXPECT_EQ(data.LastCurHP, 190);
  EXPECT_FLOAT_EQ(hero.HPBarImage->fillAmount(), 190.0f / 300);
  gm.GetBuff(kHeal);
  EXPECT_EQ(hero.CurHP, 300);
  EXPECT_EQ(data.LastCurHP, 300);

  ASSERT_NE(hero.SwordEffect, nullptr);
  gm.GetBuff(7);
  gm.GetBuff(7);
  EXPECT_EQ(hero.SwordPower, 2);
  EXPECT_FLOAT_EQ(hero.char_Weapon[hero.cur_Weapon]->transform.localScale.x, 2.0f);
  EXPECT_FLOAT_EQ(hero.SwordEffect->transform.localScale.x, 6.9f);

  gm.GetBuff(6);
  EXPECT_EQ(hero.ElectricPower, 1);
}

// Blades and dragons switch on one more object per win; more wins than objects never reach past the list.
TEST(GetBuff, ObjectBuffsSwitchOnTheNextOneAndNeverReadPastTheList) {
  BattleWorld b;
  GameManager& gm = b.gm();
  auto made = [&](const char* name) {
    GameObject* obj = b.world().Make(name);
    obj->SetActive(false);
    return obj;
  };
  gm.buffSword = {made("blade0"), made("blade1")};
  gm.dragonEffect = {made("dragon0")};
  gm.buffShield = {made("orb0"), made("orb1"), made("orb2")};
  gm.buffDamage = made("damageMark");
  gm.electricEffect = made("lightningMark");

  for (int win = 0; win < 3; ++win) gm.GetBuff(0);
  EXPECT_TRUE(gm.buffSword[0]->activeSelf());
  EXPECT_TRUE(gm.buffSword[1]->activeSelf());
  EXPECT_EQ(gm.buffSwordIndex, 3);
  gm.GetBuff(5);
  gm.GetBuff(5);
  EXPECT_TRUE(gm.dragonEffect[0]->activeSelf());
  EXPECT_EQ(gm.draonEffectIndex, 2);

  gm.buffShieldInt = 1;
  gm.GetBuff(kShield);
  EXPECT_EQ(gm.buffShieldInt, 3);
  for (GameObject* orb : gm.buffShield) EXPECT_TRUE(orb->activeSelf());
  gm.GetBuff(kDamage);
  EXPECT_TRUE(gm.buffDamage->activeSelf());
  gm.GetBuff(6);
  EXPECT_TRUE(gm.electricEffect->activeSelf());

  const Granted before = Granted::Of(gm);
  gm.GetBuff(8);
  gm.GetBuff(-1);
  EXPECT_EQ(Granted::Kind(before, Granted::Of(gm)), -1);
  EXPECT_EQ(Granted::Of(gm).damage, before.damage);
}
}  // namespace

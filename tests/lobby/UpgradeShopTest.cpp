/*
 * Checks the lobby's upgrade shop from saved values to labels, covers, purchases and the figure's
 * looks. A test first writes levels and money to the store, then opens the lobby, which loads
 * them, and buys through UpgradeBtn. Results are read from the shop's widgets, from DataManager
 * and from the store, so that the three must agree. One index selects the stat throughout: 0
 * attack, 1 health, 2 SP.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"
#include "host/ui/Text.h"
#include "lobby/LobbyCharMove.h"
#include "progress/DataManager.h"
#include "tests/lobby/LobbyWorld.h"

namespace {
const char* const kLevelKeys[3] = {"AttackLevel", "HPLevel", "SPLevel"};

struct PriceCase {
  int index;
  int level;
  int price;
};

// googletest finds this by argument-dependent lookup and prints it for a failing case in place of
// raw bytes.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << "stat " << c.index << " at level " << c.level; }

// Test names must be unique and made of letters and digits, so stat and level are joined, as in
// "AttackAtLevel10".
std::string Name(const testing::TestParamInfo<PriceCase>& info) {
  static const char* const kinds[3] = {"Attack", "Health", "SP"};
  return std::string(kinds[info.param.index]) + "AtLevel" + std::to_string(info.param.level);
}

class PurchaseTable : public testing::TestWithParam<PriceCase> {};

// The purse holds the price exactly: the purchase empties it, raises the level by one, and is saved at once.
TEST_P(PurchaseTable, AnExactPurseBuysOneLevelAndSavesIt) {
  const PriceCase c = GetParam();
  LobbyWorld lobby;
  lobby.saves().SetInt("StageIndex", 2);
  lobby.saves().SetInt(kLevelKeys[c.index], c.level);
  lobby.saves().SetInt("Money", c.price);
  LobbyCharMove& shop = lobby.OpenLobby();
  EXPECT_EQ(LobbyCharMove::UpgradePrice(c.index, c.level), c.price);
  EXPECT_EQ(shop.upgradeCostTxt[c.index]->text, std::to_string(c.price));
  // The label counts from one while the store counts from zero: saved level 0 shows as "LV . 1",
  // and as "LV . 2" after one purchase.
  EXPECT_EQ(shop.upgradeLevelTxt[c.index]->text, "LV . " + std::to_string(c.level + 1));
  EXPECT_FALSE(shop.upgradeBlackImage[c.index]->activeSelf());

  shop.UpgradeBtn(c.index);
  EXPECT_EQ(DataManager::instance->Money, 0);
  EXPECT_EQ(lobby.saves().GetInt("Money", -1), 0);
  EXPECT_EQ(lobby.saves().GetInt(kLevelKeys[c.index], -1), c.level + 1);
  for (int other = 0; other < 3; ++other) {
    if (other == c.index) continue;
    // The fallback is -1, so reading 0 means the key is really in the store, with its level
    // untouched.
    EXPECT_EQ(lobby.saves().GetInt(kLevelKeys[other], -1), 0);
  }
  EXPECT_EQ(shop.upgradeLevelTxt[c.index]->text, "LV . " + std::to_string(c.level + 2));
  EXPECT_EQ(shop.MoneyTxt->text, "0");
  // An empty purse covers every button.
  for (GameObject* cover : shop.upgradeBlackImage) EXPECT_TRUE(cover->activeSelf());
}

// One coin short: the button is covered and a tap changes nothing, in memory or in the store.
TEST_P(PurchaseTable, OneCoinShortChangesNothing) {
  const PriceCase c = GetParam();
  LobbyWorld lobby;
  lobby.saves().SetInt("StageIndex", 0);
  lobby.saves().SetInt(kLevelKeys[c.index], c.level);
  lobby.saves().SetInt("Money", c.price - 1);
  LobbyCharMove& shop = lobby.OpenLobby();
  EXPECT_TRUE(shop.upgradeBlackImage[c.index]->activeSelf());
  const auto effectIndex = shop.UpgradeEffectindex;

  // Called directly, so the purchase itself must refuse; the cover over the button plays no part
  // here.
  shop.UpgradeBtn(c.index);
  EXPECT_EQ(DataManager::instance->Money, c.price - 1);
  EXPECT_EQ(lobby.saves().GetInt("Money", -1), c.price - 1);
  EXPECT_EQ(lobby.saves().GetInt(kLevelKeys[c.index], -1), c.level);
  EXPECT_EQ(shop.UpgradeEffectindex, effectIndex);
  EXPECT_EQ(shop.MoneyTxt->text, std::to_string(c.price - 1));
}

// The prices follow 10 + k * level * level, with k = 4 for attack, 8 for health and 25 for SP.
// Attack at level 5 costs 10 + 4 * 25 = 110.
INSTANTIATE_TEST_SUITE_P(Prices, PurchaseTable,
                         testing::Values(PriceCase{0, 0, 10}, PriceCase{0, 1, 14}, PriceCase{0, 5, 110},
                                         PriceCase{0, 10, 410}, PriceCase{1, 0, 10}, PriceCase{1, 1, 18},
                                         PriceCase{1, 5, 210}, PriceCase{1, 10, 810}, PriceCase{2, 0, 10},
                                         PriceCase{2, 1, 35}, PriceCase{2, 5, 635}, PriceCase{2, 10, 2510}),
                         Name);

TEST(UpgradePrice, AHugeSavedLevelPricesAtThePurseLimitInsteadOfOverflowing) {
  // 25 * 100000 * 100000 is far beyond an int, so the price stops at INT_MAX. Attack at level
  // 20000 costs 1600000010, which still fits and must stay positive.
  EXPECT_EQ(LobbyCharMove::UpgradePrice(2, 100000), INT_MAX);
  EXPECT_EQ(LobbyCharMove::UpgradePrice(0, INT_MAX), INT_MAX);
  EXPECT_GT(LobbyCharMove::UpgradePrice(0, 20000), 0);
}

// A level at the top of what the store keeps sells no further, however full the purse.
TEST(UpgradeShop, ALevelAtTheTopIsCoveredAndATapBuysNothing) {
  // These are the last levels whose price fits an int: attack at 23170 costs 2147395610, and one
  // level more would pass INT_MAX. The full purse could pay that price, so comparing money with
  // price is not enough to cover the button.
  const int top[3] = {23170, 16383, 9268};
  LobbyWorld lobby;
  lobby.saves().SetInt("StageIndex", 0);
  for (int i = 0; i < 3; ++i) lobby.saves().SetInt(kLevelKeys[i], top[i]);
  lobby.saves().SetInt("Money", INT_MAX);
  LobbyCharMove& shop = lobby.OpenLobby();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(shop.upgradeBlackImage[i]->activeSelf()) << kLevelKeys[i];
    shop.UpgradeBtn(i);
    EXPECT_EQ(lobby.saves().GetInt(kLevelKeys[i], -1), top[i]);
  }
  EXPECT_EQ(DataManager::instance->Money, INT_MAX);
  EXPECT_EQ(lobby.saves().GetInt("Money", -1), INT_MAX);
}

struct LookCase {
  const char* name;
  int index;
  int level;          // before the purchase
  bool levelUp;       // the level-up effect plays
  int weapon, armor;  // tiers worn afterwards
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class NewLooks : public testing::TestWithParam<LookCase> {};

// The level-up show plays only when the figure's weapon or armour really changes.
TEST_P(NewLooks, TheLevelUpEffectPlaysOnlyForANewWeaponOrArmour) {
  const LookCase c = GetParam();
  LobbyWorld lobby;
  lobby.saves().SetInt("StageIndex", 0);
  lobby.saves().SetInt(kLevelKeys[c.index], c.level);
  // Plenty for each row: the dearest, attack at level 23, costs 10 + 4 * 529 = 2126.
  lobby.saves().SetInt("Money", 1000000);
  LobbyCharMove& shop = lobby.OpenLobby();
  // The effect must be off beforehand, or the check after the purchase would prove nothing.
  ASSERT_FALSE(shop.levelUpEffect->activeSelf());
  shop.UpgradeBtn(c.index);
  EXPECT_EQ(shop.levelUpEffect->activeSelf(), c.levelUp);
  EXPECT_EQ(shop.cur_Weapon, c.weapon);
  EXPECT_EQ(shop.cur_Armor, c.armor);
  // Exactly the weapon of the current tier is shown; the others are hidden.
  for (std::size_t i = 0; i < shop.char_Weapon.size(); ++i)
    EXPECT_EQ(shop.char_Weapon[i]->activeSelf(), static_cast<int>(i) == c.weapon) << i;
  // Every armour part wears the tier's look.
  EXPECT_EQ(shop.char_Armor->sharedMaterial(), DataManager::instance->armorMaterial[c.armor]);
}

// The levels in the names are the saved ones after the purchase. Attack reaching 4 brings weapon 1
// and reaching 5 keeps it; level 24 stays on weapon 4. Health changes the armour at 4 and again at
// 9, while SP changes neither.
INSTANTIATE_TEST_SUITE_P(
    Milestones, NewLooks,
    testing::Values(LookCase{"AttackToLevel4", 0, 3, true, 1, 0}, LookCase{"AttackToLevel5", 0, 4, false, 1, 0},
                    LookCase{"AttackBeyondTheLastWeapon", 0, 23, false, 4, 0},
                    LookCase{"HealthToLevel4", 1, 3, true, 0, 1}, LookCase{"HealthToLevel9", 1, 8, true, 0, 2},
                    LookCase{"SPToLevel4", 2, 3, false, 0, 0}, LookCase{"SPToLevel9", 2, 8, false, 0, 0}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(UpgradeShop, PurchasesSurviveARestartAndTheEffectsAreReusedInTurn) {
  LobbyWorld lobby;
  lobby.saves().SetInt("StageIndex", 0);
  lobby.saves().SetInt("Money", 100);
  LobbyCharMove* shop = &lobby.OpenLobby();
  ASSERT_EQ(shop->UpgradeEffect[0].size(), 5u);
  // 10 + 14 + 26 for attack, 10 for health, 10 for SP: 70 of 100.
  for (int index : {0, 0, 0, 1, 2}) shop->UpgradeBtn(index);
  // Each purchase takes the next of the stat's five effects, so the third attack purchase shows
  // slot 2 and leaves the index at 3.
  EXPECT_EQ(shop->UpgradeEffectindex[0], 3);
  EXPECT_TRUE(shop->UpgradeEffect[0][2]->activeSelf());
  EXPECT_EQ(DataManager::instance->Money, 30);

  // This destroys the old world and its figure, so the shop pointer must not be used until it is
  // set again below.
  lobby.Restart();
  shop = &lobby.OpenLobby();
  const DataManager& data = *DataManager::instance;
  EXPECT_EQ(data.AttackLevel, 3);
  EXPECT_EQ(data.HPLevel, 1);
  EXPECT_EQ(data.SPLevel, 1);
  EXPECT_EQ(data.Money, 30);
  EXPECT_EQ(shop->MoneyTxt->text, "30");
  EXPECT_EQ(shop->upgradeLevelTxt[0]->text, "LV . 4");
  // Attack at level 3 costs 10 + 4 * 9 = 46, more than the 30 left, so it is covered. Health at
  // level 1 costs 18 and stays open.
  EXPECT_EQ(shop->upgradeCostTxt[0]->text, "46");
  EXPECT_TRUE(shop->upgradeBlackImage[0]->activeSelf());
  EXPECT_FALSE(shop->upgradeBlackImage[1]->activeSelf());
}
}  // namespace

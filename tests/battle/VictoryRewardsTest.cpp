/*
 * Follows the money from a beaten boss to the lobby: the stage money is paid at once, three of
 * nine boxes add their shares, and an advert can open the rest or triple the stage money. The
 * fixture brings the battle to the open box panel, and its helpers go on to the popped-in buttons
 * and the win panel. Amounts are compared with the purse before the victory, in the live data and
 * in the save. The advert tests repeat the same steps for each outcome, and the last test checks
 * how the boxes are filled.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/tweens/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "progress/DataManager.h"
#include "tests/battle/AdvertWorld.h"
#include "tests/battle/StandIns.h"

namespace {
// The fallback of -1 can't be mistaken for an expected amount or stage, as none of them is
// negative.
int SavedInt(const char* key) { return SaveStore::Default().Saves().GetInt(key, -1); }

// Scale alone isn't enough, since a running tween can pass through 1; the object must also be at
// rest before a tap on it is meaningful.
bool Shown(GameObject* obj) {
  return obj->activeInHierarchy() && obj->transform.localScale.x == 1 && !Tweens::IsTweening(&obj->transform);
}

// A boss beaten at stage 3 (index 2) after kills worth 100 coins: the stage money is 100 + the 200 bonus.
class Victory : public testing::Test {
 protected:
  static constexpr int kStageMoney = 300;

  void SetUp() override {
    ASSERT_TRUE(b.EnterFirstStage());
    ASSERT_TRUE(b.WaitForFight());
    // As in the boss's small stage, reached here straight from the first.
    gm.IsBoss = true;
    // The small stage and the boss flag are set before BossSpawn and the death report, so the
    // victory is handled as that of a boss stage.
    gm.StageSmallIndex = 3;
    gm.BossTemplate = {StandInBossTemplate()};
    gm.BossSpawn(0);
    gm.money_int = 100;
    // Read before the boss dies, because the victory pays the stage money immediately and the
    // tests add kStageMoney to this figure themselves.
    purse = data.Money;
    gm.BossTemp->GetComponent<StandInBoss>()->Die();
    ASSERT_TRUE(b.RunFor(4, [this] { return Shown(gm.boxPanel); }));
  }
  void TapBox(int i) { b.Tap(gm.boxButton[i]->gameObject); }
  // Three boxes tapped; the panel's two buttons have popped in.
  void OpenThree() {
    // TappedShare() adds up these same three boxes, so the indices must change together.
    for (int i : {0, 4, 8}) TapBox(i);
    ASSERT_TRUE(b.RunFor(1, [this] { return Shown(gm.boxOpenBtn->gameObject); }));
  }
  int TappedShare() const { return gm.boxMoney[0] + gm.boxMoney[4] + gm.boxMoney[8]; }
  // Includes the three tapped boxes, so it is the whole that the boxes can pay, not what is left.
  int AllShares() const { return std::accumulate(gm.boxMoney.begin(), gm.boxMoney.end(), 0); }
  bool WinButtonsLive() const { return gm.WinNextBtn->IsInteractable() && gm.WinNextADBtn->IsInteractable(); }
  void ToWinPanel() {
    OpenThree();
    b.Tap(gm.boxOpenBtn->gameObject);
    ASSERT_TRUE(b.RunFor(3, [this] { return WinButtonsLive(); }));
  }

  // Members are initialised in this order: the world has to exist before b and gm bind to it and
  // before DataManager::instance is dereferenced.
  AdvertWorld a{SavedProgress{2}};
  BattleWorld& b = a.b;
  GameManager& gm = b.gm();
  DataManager& data = *DataManager::instance;
  int purse = 0;
};

// The path without adverts: the purse grows by the 300 and by the three tapped shares, then must
// stay the same through the win panel and into the lobby.
TEST_F(Victory, ThreeBoxesThenTheWinPanelThenTheLobby) {
  EXPECT_EQ(data.Money, purse + kStageMoney) << "the stage money is paid at the victory";
  EXPECT_EQ(SavedInt("StageIndex"), 3);
  EXPECT_EQ(gm.goldTxt->text, "900 gold in these 9 box");
  EXPECT_FALSE(gm.boxOpenBtn->gameObject->activeSelf());

  OpenThree();
  const int paid = purse + kStageMoney + TappedShare();
  EXPECT_EQ(data.Money, paid);
  EXPECT_EQ(SavedInt("Money"), data.Money);
  EXPECT_EQ(gm.boxButton[0]->GetComponent<Image>()->sprite, gm.boxOpenSprite);
  EXPECT_TRUE(gm.boxGoldTxt[0]->gameObject->activeSelf());
  EXPECT_FALSE(gm.boxButton[0]->interactable);

  // A fourth box stays shut: the three are spent.
  const int afterThree = data.Money;
  TapBox(2);
  b.world().StepSeconds(0.5f);
  EXPECT_EQ(data.Money, afterThree);
  EXPECT_EQ(gm.openBoxCount, 3);
  EXPECT_FALSE(gm.isBoxOpen[2]);
  EXPECT_EQ(gm.boxButton[2]->GetComponent<Image>()->sprite, gm.boxNormalSprite);

  b.Tap(gm.boxOpenBtn->gameObject);
  ASSERT_TRUE(b.RunFor(3, [this] { return WinButtonsLive(); }));
  EXPECT_FALSE(gm.boxPanel->activeSelf());
  EXPECT_TRUE(gm.BossClearObj->activeSelf());
  // The win panel shows the stage money alone, without the box shares, and its triple: 3 * 300 =
  // 900.
  EXPECT_EQ(gm.moneyTxt->text, "300");
  EXPECT_EQ(gm.moenyMoreTxt->text, "900") << "the triple on offer";
  b.world().StepSeconds(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gm.Stars[i]->color, Color::White()) << "star " << i;
    EXPECT_EQ(gm.Stars[i]->transform->localScale.x, 1);
    EXPECT_TRUE(gm.StartsEffect[i]->activeSelf());
  }

  b.Tap(gm.WinNextBtn->gameObject);
  EXPECT_FALSE(gm.WinNextADBtn->interactable);
  ASSERT_TRUE(a.WaitForLobby(2));
  EXPECT_EQ(GameManager::instance, nullptr);
  EXPECT_EQ(SavedInt("Money"), paid);
  EXPECT_EQ(SavedInt("StageIndex"), 3);
  // A reward arriving with no battle open pays nobody.
  a.ads.ShowRewardedAd();
  a.ads.Pay();
  EXPECT_EQ(DataManager::instance->Money, paid);
}

TEST_F(Victory, AFullPurseStaysFullThroughTheBoxesAndTheTriple) {
  // One coin below the maximum, so the boxes fill the purse and the triple then adds to one
  // already full. Both additions must stop at the limit, not wrap to a negative amount.
  data.Money = std::numeric_limits<int32_t>::max() - 1;
  OpenThree();
  EXPECT_EQ(data.Money, std::numeric_limits<int32_t>::max());
  b.Tap(gm.boxOpenBtn->gameObject);
  ASSERT_TRUE(b.RunFor(3, [this] { return WinButtonsLive(); }));
  a.Prepare(AdOutcome::Pay);
  b.Tap(gm.WinNextADBtn->gameObject);
  a.Answer(AdOutcome::Pay);
  EXPECT_EQ(data.Money, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SavedInt("Money"), std::numeric_limits<int32_t>::max());
}

class VictoryAdverts : public Victory, public testing::WithParamInterface<AdOutcome> {};

// A paid advert opens the six remaining boxes and leads to the win panel by itself. With the other
// outcomes nothing is paid and the player gets both buttons back to choose again.
TEST_P(VictoryAdverts, OpeningAllBoxesPaysTheRestOnlyWhenTheAdvertPays) {
  const AdOutcome outcome = GetParam();
  OpenThree();
  const int afterThree = data.Money;
  a.Prepare(outcome);
  b.Tap(gm.boxOpenAdBtn->gameObject);
  EXPECT_FALSE(gm.boxOpenAdBtn->interactable);
  EXPECT_FALSE(gm.boxOpenBtn->interactable);
  a.Answer(outcome);
  if (outcome == AdOutcome::Pay) {
    b.world().StepSeconds(0.5f);
    // The three tapped shares are already in the purse, so the total comes to the sum of all nine
    // only if the advert adds just the other six.
    EXPECT_EQ(data.Money, purse + kStageMoney + AllShares()) << "the six left, not the three again";
    EXPECT_EQ(SavedInt("Money"), data.Money);
    // The counter keeps the number opened by tapping, though all nine boxes now show the open
    // sprite.
    EXPECT_EQ(gm.openBoxCount, 3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(gm.boxButton[i]->GetComponent<Image>()->sprite, gm.boxOpenSprite);
    EXPECT_TRUE(gm.boxPanel->activeSelf()) << "time to watch them pay";
    ASSERT_TRUE(b.RunFor(3.5f, [this] { return WinButtonsLive(); }));
    EXPECT_FALSE(gm.boxPanel->activeSelf());
    return;
  }
  // The buttons stay locked for about 3 s after an advert that didn't pay: still off at 2.9 s, on
  // again by 3.1 s.
  b.world().StepSeconds(2.9f);
  EXPECT_FALSE(gm.boxOpenBtn->interactable);
  b.world().StepSeconds(0.2f);
  EXPECT_TRUE(gm.boxOpenAdBtn->IsInteractable());
  EXPECT_TRUE(gm.boxOpenBtn->IsInteractable());
  EXPECT_EQ(data.Money, afterThree);
  EXPECT_TRUE(Shown(gm.boxPanel));
  b.Tap(gm.boxOpenBtn->gameObject);
  EXPECT_TRUE(b.RunFor(3, [this] { return WinButtonsLive(); }));
}

TEST_P(VictoryAdverts, TheTripleAddsTwiceTheStageMoneyOnlyWhenTheAdvertPays) {
  const AdOutcome outcome = GetParam();
  ToWinPanel();
  const int before = data.Money;
  a.Prepare(outcome);
  b.Tap(gm.WinNextADBtn->gameObject);
  EXPECT_FALSE(gm.WinNextBtn->interactable);
  a.Answer(outcome);
  if (outcome == AdOutcome::Pay) {
    // The first 300 was paid at the victory, so the advert adds 600 to reach the 900 on offer.
    EXPECT_EQ(data.Money, before + 2 * kStageMoney);
    EXPECT_TRUE(gm.moneyEffect->activeSelf());
    ASSERT_TRUE(a.WaitForLobby(2));
    EXPECT_EQ(SavedInt("Money"), before + 2 * kStageMoney);
    return;
  }
  b.world().StepSeconds(2.9f);
  EXPECT_FALSE(WinButtonsLive());
  b.world().StepSeconds(0.2f);
  EXPECT_TRUE(WinButtonsLive());
  // A refused triple costs nothing and doesn't leave the battle, so the plain button must still
  // lead to the lobby with the same purse.
  EXPECT_EQ(data.Money, before);
  EXPECT_FALSE(a.InLobby());
  b.Tap(gm.WinNextBtn->gameObject);
  EXPECT_TRUE(a.WaitForLobby(2));
  EXPECT_EQ(SavedInt("Money"), before);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VictoryAdverts,
                         testing::Values(AdOutcome::Pay, AdOutcome::CloseEarly, AdOutcome::FailToDisplay,
                                         AdOutcome::NotReady),
                         [](const testing::TestParamInfo<AdOutcome>& info) { return AdOutcomeName(info.param); });

// The shares are listed from largest to smallest, not by box.
struct ShareCase {
  int stageMoney;
  std::array<int, 9> shares;
  const char* caption;
  friend void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.stageMoney << " coins: " << c.caption; }
};

class BoxShares : public testing::TestWithParam<ShareCase> {};

// Truncated shares, dealt to the boxes in some order; each box's caption shows its own amount.
TEST_P(BoxShares, AreTheTruncatedSharesOfTheStageMoney) {
  const ShareCase c = GetParam();
  BattleWorld b;
  GameManager& gm = b.gm();
  gm.money_int = c.stageMoney;
  gm.MakeBoxMoneyRand();
  std::array<int, 9> dealt{};
  for (int i = 0; i < 9; ++i) {
    dealt[i] = gm.boxMoney[i];
    EXPECT_EQ(gm.boxGoldTxt[i]->text, std::to_string(gm.boxMoney[i]));
    EXPECT_FALSE(gm.isBoxOpen[i]);
  }
  // The boxes are dealt in no fixed order, so the amounts are sorted before they are compared.
  std::sort(dealt.begin(), dealt.end(), std::greater<>());
  EXPECT_EQ(dealt, c.shares);
  EXPECT_EQ(gm.goldTxt->text, c.caption);
}

// The largest share is 180 percent: 101 coins give 181.8, cut to 181, while 36 percent gives
// 36.36, cut to 36. The caption adds the shares after cutting, so 101 coins show 301 and not 303.
INSTANTIATE_TEST_SUITE_P(
    StageMoney, BoxShares,
    testing::Values(ShareCase{0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, "0 gold in these 9 box"},
                    ShareCase{100, {180, 36, 21, 18, 15, 12, 9, 6, 3}, "300 gold in these 9 box"},
                    ShareCase{101, {181, 36, 21, 18, 15, 12, 9, 6, 3}, "301 gold in these 9 box"},
                    // The most a battle can pay: 123 kills and the boss at the highest stage the save keeps.
                    ShareCase{123 * (DataManager::kMaxStageIndex + 10) + 100 * DataManager::kMaxStageIndex,
                              {21474705, 4294941, 2505382, 2147470, 1789558, 1431647, 1073735, 715823, 357911},
                              "35791172 gold in these 9 box"}),
    [](const testing::TestParamInfo<ShareCase>& info) { return "Money" + std::to_string(info.param.stageMoney); });
}  // namespace

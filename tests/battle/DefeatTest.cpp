/*
 * Plays lost battles through to the lobby with scripted adverts, and covers the home button and
 * the roulette's advert spin as well. The Defeat fixture starts its tests inside a running fight,
 * and its predicates serve as stop conditions for RunFor, so a test waits for a state to be
 * reached within a limit. An advert takes three steps in a fixed order: Prepare the outcome, tap
 * the button that asks for the advert, then Answer. Coins are checked both in the live DataManager
 * and in the save store, since the two can differ until a save.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/tweens/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/battle/AdvertWorld.h"

namespace {
// The default of -1 tells a purse that was never written from one saved as 0.
int SavedMoney() { return SaveStore::Default().Saves().GetInt("Money", -1); }

Button* ButtonOf(GameObject* obj) { return obj->GetComponent<Button>(); }

// The hero falls in the first stage's fight after seven kills (70 coins, already in the purse).
class Defeat : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(b.EnterFirstStage());
    ASSERT_TRUE(b.WaitForFight());
    // Only the battle's own counter is set here, so the tests read data.Money once the card is up
    // and compare with that, not with 70.
    gm.money_int = 70;
  }
  // The hit is worked out from the current health, so it kills at full health after a revive just
  // as well.
  void Kill() { hero.PlayerGetDamage(hero.CurHP + 1000, nullptr); }
  // The panel is active from the start of its pop. Scale 1 alone could also be a moment within a
  // pop that overshoots, so no tween may be left on it either.
  bool OfferShown() const {
    return gm.revivePanel->activeSelf() && gm.revivePanel->transform.localScale.x == 1 &&
           !Tweens::IsTweening(&gm.revivePanel->transform);
  }
  bool OfferButtonsLive() const {
    return ButtonOf(gm.reviveOKBtn)->IsInteractable() && ButtonOf(gm.reviveNoBtn)->IsInteractable();
  }
  bool CardButtonsLive() const { return gm.loseNextBtn->IsInteractable() && gm.loseNextADBtn->IsInteractable(); }
  // Live buttons are part of the condition, so a test may tap the card as soon as this holds.
  bool CardShown() const {
    return gm.LosePaper->activeSelf() && gm.LosePaper->transform.localScale.x == 1 && CardButtonsLive();
  }
  // The offer refused: the hero dies for good and the card follows a real second later.
  void ToCard() {
    Kill();
    ASSERT_TRUE(b.RunFor(1, [this] { return OfferShown(); }));
    b.Tap(gm.reviveNoBtn);
    // The limit of 2 leaves room for the one-second wait and then for the card's pop.
    ASSERT_TRUE(b.RunFor(2, [this] { return CardShown(); }));
  }

  // The order of these members matters: b refers into a, and the instances behind hero and data
  // are dereferenced during construction, so the world must be built first.
  AdvertWorld a;
  BattleWorld& b = a.b;
  GameManager& gm = b.gm();
  PlayerMove& hero = *PlayerMove::instance;
  DataManager& data = *DataManager::instance;
};

class ReviveAdverts : public Defeat, public testing::WithParamInterface<AdOutcome> {};

// The offer runs on real time under the death's slow motion; a paid advert revives the hero once, a failed one
// gives the buttons back 3 real seconds later.
TEST_P(ReviveAdverts, RevivesOnlyWhenTheAdvertPaysAndOnlyOnce) {
  const AdOutcome outcome = GetParam();
  Kill();
  ASSERT_TRUE(b.RunFor(1, [this] { return OfferShown(); }));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_TRUE(OfferButtonsLive());
  a.Prepare(outcome);
  b.Tap(gm.reviveOKBtn);
  // Refusing is locked while the advert runs, so one death cannot be both refused and revived.
  EXPECT_FALSE(ButtonOf(gm.reviveNoBtn)->interactable);
  a.Answer(outcome);
  if (outcome == AdOutcome::Pay) {
    a.RealSeconds(0.3f);
    EXPECT_FALSE(gm.revivePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(hero.enabled());
    EXPECT_EQ(hero.CurHP, hero.MaxHP);
    b.world().StepSeconds(1.7f);
    // The hero must be alive again here, or the second Kill would prove nothing about the limit on
    // revives.
    ASSERT_FALSE(hero.isDead);
    Kill();
    a.RealSeconds(0.5f);
    // The panel itself is checked because OfferShown() would also be false halfway through a pop.
    EXPECT_FALSE(gm.revivePanel->activeSelf()) << "one revive per battle";
    EXPECT_TRUE(b.RunFor(2, [this] { return CardShown(); }));
    return;
  }
  // The two waits bracket the 3 seconds: still locked at 2.9, free again at 3.1.
  a.RealSeconds(2.9f);
  EXPECT_FALSE(ButtonOf(gm.reviveOKBtn)->interactable);
  a.RealSeconds(0.2f);
  EXPECT_TRUE(OfferButtonsLive());
  EXPECT_TRUE(OfferShown());
  EXPECT_TRUE(hero.isDead);
  // The player may refuse now: the defeat card follows.
  b.Tap(gm.reviveNoBtn);
  a.RealSeconds(0.3f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(hero.deadEffect->activeSelf());
  EXPECT_TRUE(b.RunFor(2, [this] { return CardShown(); }));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReviveAdverts,
                         testing::Values(AdOutcome::Pay, AdOutcome::CloseEarly, AdOutcome::FailToDisplay,
                                         AdOutcome::NotReady),
                         [](const testing::TestParamInfo<AdOutcome>& info) { return AdOutcomeName(info.param); });

TEST_F(Defeat, TheCardShowsTheStageAndTheCoinsAndLeavesForTheLobby) {
  ToCard();
  // The stage index counts from zero, so the saved 0 checked below is shown as stage 1.
  EXPECT_EQ(gm.loseStageTxt->text, "Stage 1");
  EXPECT_EQ(gm.loseTxt->text, "70");
  // The caption gives the total, 3 x 70 = 210, not the 140 that the advert would add.
  EXPECT_EQ(gm.loseTripleTxt->text, "210");
  EXPECT_TRUE(gm.GameoverObj->activeSelf());
  EXPECT_EQ(SavedMoney(), data.Money) << "the kill coins are saved with the card";
  // Read after the card has saved, so the later comparison shows that leaving pays nothing more.
  const int purse = data.Money;
  b.Tap(gm.loseNextBtn->gameObject);
  EXPECT_FALSE(gm.loseNextADBtn->interactable);
  ASSERT_TRUE(a.WaitForLobby(1));
  EXPECT_EQ(SavedMoney(), purse);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("StageIndex", -1), 0) << "a lost stage is played again";
}

struct TripleCase {
  int stageMoney;
  AdOutcome outcome;
  // A friend defined in the class is found by googletest through the argument's type, so failures
  // print these words instead of raw bytes.
  friend void PrintTo(const TripleCase& c, std::ostream* os) {
    *os << c.stageMoney << " coins, advert " << AdOutcomeName(c.outcome);
  }
};

class DefeatAdverts : public Defeat, public testing::WithParamInterface<TripleCase> {};

// The purse read after ToCard already holds the kill coins, so a paid advert adds only two more
// shares: 70 coins bring 140 and make 210 in all. With 0 coins the purse stays as it was, yet the
// battle still leaves for the lobby.
TEST_P(DefeatAdverts, TheTripleAddsTwiceTheCoinsOnlyWhenTheAdvertPays) {
  const TripleCase c = GetParam();
  // Replaces the fixture's 70 before the hero falls, so the card comes up with this case's coins.
  gm.money_int = c.stageMoney;
  ToCard();
  const int purse = data.Money;
  a.Prepare(c.outcome);
  b.Tap(gm.loseNextADBtn->gameObject);
  EXPECT_FALSE(gm.loseNextBtn->interactable);
  a.Answer(c.outcome);
  if (c.outcome == AdOutcome::Pay) {
    EXPECT_EQ(data.Money, purse + 2 * c.stageMoney);
    ASSERT_TRUE(a.WaitForLobby(1));
    EXPECT_EQ(SavedMoney(), purse + 2 * c.stageMoney);
    return;
  }
  b.world().StepSeconds(2.9f);
  EXPECT_FALSE(CardButtonsLive());
  b.world().StepSeconds(0.2f);
  EXPECT_TRUE(CardButtonsLive());
  EXPECT_TRUE(gm.LosePaper->activeSelf());
  EXPECT_EQ(data.Money, purse);
  EXPECT_FALSE(a.InLobby());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DefeatAdverts,
                         testing::Values(TripleCase{70, AdOutcome::Pay}, TripleCase{0, AdOutcome::Pay},
                                         TripleCase{70, AdOutcome::CloseEarly},
                                         TripleCase{70, AdOutcome::FailToDisplay}, TripleCase{70, AdOutcome::NotReady}),
                         [](const testing::TestParamInfo<TripleCase>& info) {
                           // Two cases share the outcome Pay, and googletest refuses duplicate
                           // names, so the coins are added to tell them apart.
                           return std::string(AdOutcomeName(info.param.outcome)) + "With" +
                                  std::to_string(info.param.stageMoney);
                         });

// The home button works even in the frozen count-in, and nothing under its fade can be pressed any more.
TEST(HomeButton, LeavesForTheLobbyBehindABlackFadeEvenWhileTimeStands) {
  AdvertWorld a;
  BattleWorld& b = a.b;
  GameManager& gm = b.gm();
  ASSERT_TRUE(b.EnterFirstStage());
  ASSERT_TRUE(b.InCountIn());
  // Changed in memory only, so finding 55 in the store below shows that the tap itself saved the
  // purse.
  DataManager::instance->Money = 55;
  GameObject* home = b.world().Find("HomeButton");
  ASSERT_NE(home, nullptr);
  b.Tap(home);
  EXPECT_FALSE(home->GetComponent<Button>()->interactable);
  for (GameObject* spin : gm.buffButton) EXPECT_FALSE(spin->GetComponent<Button>()->interactable);
  // As a raycast target the panel catches the taps meant for whatever lies under it.
  EXPECT_TRUE(gm.blackPanel->raycastTarget);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("Money", -1), 55);
  // Real seconds are needed because game time stands still in the count-in. The lobby must not
  // open before the fade has had its time.
  a.RealSeconds(0.5f);
  EXPECT_FALSE(a.InLobby());
  EXPECT_TRUE(a.WaitForLobby(1));
}

// The roulette's advert spin goes through the same door: a paid advert spins the wheel into the stage.
TEST(RouletteAdvert, APaidAdvertSpinsTheWheel) {
  AdvertWorld a;
  BattleWorld& b = a.b;
  ASSERT_TRUE(b.WaitForStartPanel());
  b.gm().RollADBuff();
  ASSERT_TRUE(a.ads.showing());
  a.ads.Pay();
  // Reaching the count-in shows that the spin ran its course and led into the stage.
  EXPECT_TRUE(b.WaitForCountIn());
}
}  // namespace

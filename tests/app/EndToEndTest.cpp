#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessSession.h"
#include "battle/GameManager.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/storage/DataFolder.h"
#include "host/storage/SaveStore.h"
#include "progress/DataManager.h"
#include "tests/support/TempFolder.h"

namespace {
// A fresh data folder for one run of the game, put back afterwards.
class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::CloseDefault();
    DataFolder::SetOverride(data.Path());
  }
  void TearDown() override {
    SaveStore::CloseDefault();
    DataFolder::SetOverride({});
  }
  // Plays with the bot until the boss small stage's start panel shows; false if it never does.
  static bool PlayUntilTheBossPanel(HeadlessSession& session, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
      session.Advance();
      if (session.report().stuck) {
        ADD_FAILURE() << "stuck at " << session.report().stuckWhere;
        return false;
      }
      if (session.report().smallStage == 4) return true;
    }
    return false;
  }
  TempFolder data;
};

// Straight into the battle, with the purse and levels as saved.
Options Autoplay(std::uint32_t seed) {
  Options o;
  o.autoplay = true;
  o.seed = seed;
  o.scene = "Game";
  return o;
}
}  // namespace

TEST_F(EndToEnd, TheBotPlaysTheFirstStageToTheBossFromAFreshSave) {
  HeadlessSession session(Autoplay(1));
  ASSERT_TRUE(PlayUntilTheBossPanel(session, 60 * 60 * 15));
  const RunReport& r = session.report();
  EXPECT_EQ(r.kills, 5 + 6 + 7);
  EXPECT_EQ(r.smallStagesCleared, 3);
  // Each kill at stage 0 pays 10 coins over the first-run purse of 10; the wave clears saved them.
  const int purse = 10 + r.kills * 10;
  EXPECT_EQ(DataManager::instance->Money, purse);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("Money", -1), purse);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("StageIndex", -1), 0);
}

TEST_F(EndToEnd, TheBotPlaysAStageWithTraps) {
  // A player who has come this far has bought upgrades on the way.
  StoreTable& saves = SaveStore::Default().Saves();
  saves.SetInt("StageIndex", 6);
  saves.SetInt("Money", 10);
  saves.SetInt("AttackLevel", 8);
  saves.SetInt("HPLevel", 8);
  // The bot's hero survives stage 7 on some seeds only (it dies on seeds 3, 4 and 8): this one clears it.
  HeadlessSession session(Autoplay(2));
  ASSERT_TRUE(PlayUntilTheBossPanel(session, 60 * 60 * 20));
  const RunReport& r = session.report();
  EXPECT_EQ(r.kills, 6 + 7 + 8);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("Money", -1), 10 + r.kills * 16);
}

TEST_F(EndToEnd, TheBotStartsAtTheSplashBuysInTheLobbyWarpsInAndComesBackToBuyMore) {
  Options o = Autoplay(1);
  o.scene.clear();
  HeadlessSession session(o);
  ASSERT_EQ(session.firstScene(), "Splash");
  bool fighting = false;
  for (int f = 0; f < 60 * 60 && !fighting; ++f) {
    session.Advance();
    ASSERT_FALSE(session.report().stuck) << session.report().stuckWhere;
    fighting = session.report().kills > 0;
  }
  ASSERT_TRUE(fighting);
  const RunReport& r = session.report();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
  EXPECT_EQ(r.lobbyVisits, 1);
  // The first-run purse of 10 buys the first attack level and nothing else.
  EXPECT_EQ(r.coinsSpent, 10);
  EXPECT_EQ(r.attackLevel, 1);
  EXPECT_EQ(r.hpLevel, 0);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("AttackLevel", -1), 1);
  EXPECT_EQ(DataManager::instance->AttackLevel, 1);

  // Whether the stage is won or lost, the battle ends in the lobby, where the coins earned buy more.
  for (int f = 0; f < 60 * 60 * 10 && session.report().lobbyVisits < 2; ++f) {
    session.Advance();
    ASSERT_FALSE(session.report().stuck) << session.report().stuckWhere;
  }
  ASSERT_EQ(session.report().lobbyVisits, 2);
  for (int f = 0; f < 60 * 20 && SceneManager::ActiveSceneName() != "Game"; ++f) session.Advance();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
  EXPECT_GT(session.report().coinsSpent, 10);
  const StoreTable& saves = SaveStore::Default().Saves();
  EXPECT_GT(saves.GetInt("AttackLevel", 0) + saves.GetInt("HPLevel", 0) + saves.GetInt("SPLevel", 0), 1);
  EXPECT_EQ(saves.GetInt("Money", -1), DataManager::instance->Money);
}

// The first boss falls to the bot's first-time hero: the reward boxes, the lobby (where the coins buy levels)
// and the second stage follow.
TEST_F(EndToEnd, TheBotBeatsTheFirstBossAndGoesOnToTheSecondStage) {
  Options o = Autoplay(1);
  o.scene.clear();
  HeadlessSession session(o);
  const RunReport& r = session.report();
  for (int f = 0; f < 60 * 60 * 20 && r.furthestStage < 2; ++f) {
    session.Advance();
    ASSERT_FALSE(r.stuck) << r.stuckWhere;
  }
  EXPECT_EQ(r.furthestStage, 2);
  EXPECT_EQ(r.stagesWon, 1);
  EXPECT_GE(r.lobbyVisits, 2) << "back in the lobby between the stages";
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("StageIndex", -1), 1);
}

// A hero far out of its depth falls: the bot refuses the revive offer, leaves the defeat card for the lobby and
// never touches an advert button.
TEST_F(EndToEnd, TheBotPassesTheReviveOfferAndTheDefeatCardBackToTheLobby) {
  StoreTable& saves = SaveStore::Default().Saves();
  saves.SetInt("StageIndex", 40);
  saves.SetInt("TutoCount", 3);
  HeadlessSession session(Autoplay(1));
  bool offered = false, carded = false;
  for (int f = 0; f < 60 * 60 * 5 && SceneManager::ActiveSceneName() != "Lobby"; ++f) {
    session.Advance();
    ASSERT_FALSE(session.report().stuck) << session.report().stuckWhere;
    if (const GameManager* gm = GameManager::instance) {
      offered = offered || gm->revivePanel->activeSelf();
      carded = carded || gm->LosePaper->activeSelf();
    }
  }
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Lobby");
  EXPECT_TRUE(offered);
  EXPECT_TRUE(carded);
  EXPECT_EQ(session.report().heroDeaths, 1) << "no revive without an advert";
  EXPECT_EQ(saves.GetInt("StageIndex", -1), 40);
  EXPECT_EQ(saves.GetInt("Money", -1), DataManager::instance->Money);
}

// A won stage: the bot opens three boxes, leaves the win panel without the advert, and the lobby follows with
// the stage number saved and the purse holding the kill coins twice over and some box money.
TEST_F(EndToEnd, TheBotOpensThreeBoxesAfterTheBossAndReturnsToTheLobby) {
  // Upgraded enough to beat the first boss.
  StoreTable& saves = SaveStore::Default().Saves();
  saves.SetInt("AttackLevel", 4);
  saves.SetInt("HPLevel", 4);
  saves.SetInt("TutoCount", 3);
  HeadlessSession session(Autoplay(1));
  int opened = 0;
  for (int f = 0; f < 60 * 60 * 15 && SceneManager::ActiveSceneName() != "Lobby"; ++f) {
    session.Advance();
    ASSERT_FALSE(session.report().stuck) << session.report().stuckWhere;
    if (const GameManager* gm = GameManager::instance) opened = std::max(opened, gm->openBoxCount);
  }
  ASSERT_EQ(SceneManager::ActiveSceneName(), "Lobby");
  EXPECT_EQ(session.report().stagesWon, 1);
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(saves.GetInt("StageIndex", -1), 1);
  const int kills = (5 + 6 + 7) * 10;
  EXPECT_GT(saves.GetInt("Money", -1), 10 + 2 * kills);
  EXPECT_EQ(saves.GetInt("Money", -1), DataManager::instance->Money);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The balance report's lines, each split at its commas.
std::vector<std::vector<std::string>> CsvRows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string>& row = rows.emplace_back();
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) row.push_back(field);
  }
  return rows;
}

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

// The window losing focus under the bot pauses the game; the bot answers with the pause key alone (never a
// button of the card: no switch flipped, no way out taken) and plays on, in a fight and in the lobby.
TEST_F(EndToEnd, TheBotResumesAPauseWithThePauseKeyAndPlaysOn) {
  for (const char* scene : {"Game", "Lobby"}) {
    SCOPED_TRACE(scene);
    Options options = Autoplay(1);
    options.scene = scene;
    HeadlessSession session(options);
    for (int f = 0; f < 600; ++f) session.Advance();
    for (int pause = 0; pause < 3; ++pause) {
      session.engine().ApplicationFocus(false);
      ASSERT_TRUE(session.engine().time.paused);
      for (int f = 0; f < 3; ++f) session.Advance();
      EXPECT_FALSE(session.engine().time.paused);
      for (int f = 0; f < 120; ++f) session.Advance();
    }
    EXPECT_FALSE(session.engine().quitRequested);
    for (const char* setting : {"Sound", "Music", "Vibration"})
      EXPECT_FALSE(SaveStore::Default().Preferences().HasKey(setting)) << setting;
    if (std::string(scene) == "Game") {
      ASSERT_TRUE(PlayUntilTheBossPanel(session, 60 * 60 * 15));
      EXPECT_EQ(session.report().kills, 5 + 6 + 7);
    } else {
      bool warped = false;
      for (int f = 0; f < 60 * 60 && !warped; ++f) {
        session.Advance();
        warped = SceneManager::ActiveSceneName() == "Game";
      }
      EXPECT_TRUE(warped) << "the bot leaves the lobby for the next battle";
    }
  }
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

// Layouts where the bot once stood still for good: behind a long wall with the last enemies on the far side,
// and held off by knights whose wind-ups come faster than it can close in (one alone, and several in turn).
// Each stage is played to its win without a stretch of no progress.
TEST_F(EndToEnd, TheBotReachesEveryEnemyBehindWallsAndThroughWindUps) {
  const struct {
    const char* what;
    int stageIndex, attackLevel, hpLevel;
    std::uint32_t seed;
  } cases[] = {
      {"a long wall at 2-2", 1, 10, 8, 1},
      {"one knight at 44-2", 43, 2000, 2000, 2},
      {"knights in turn at 44-1", 43, 2000, 2000, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveStore::CloseDefault();
    StoreTable& saves = SaveStore::Default().Saves();
    saves.SetInt("StageIndex", c.stageIndex);
    saves.SetInt("AttackLevel", c.attackLevel);
    saves.SetInt("HPLevel", c.hpLevel);
    saves.SetInt("TutoCount", 3);
    HeadlessSession session(Autoplay(c.seed));
    const RunReport& r = session.report();
    for (int f = 0; f < 60 * 60 * 15 && r.stagesWon == 0 && !r.stuck; ++f) session.Advance();
    EXPECT_FALSE(r.stuck) << r.stuckWhere;
    EXPECT_EQ(r.stagesWon, 1);
    EXPECT_EQ(r.heroDeaths, 0);
    EXPECT_EQ(saves.GetInt("StageIndex", -1), c.stageIndex + 1);
  }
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
  Options o = Autoplay(1);
  o.report = (data.Path() / "report.csv").string();
  HeadlessSession session(o);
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
  // The report's row is out as soon as the battle is left: the stage it was fought at, all four small stages.
  const auto rows = CsvRows(o.report);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0] + "," + rows[1][1] + "," + rows[1][2] + "," + rows[1][3] + "," + rows[1][4], "1,4,won,0,18");
  EXPECT_EQ(std::stoll(rows[1][5]), session.report().coinsEarned);
  EXPECT_EQ(rows[1][7] + "," + rows[1][8] + "," + rows[1][9], "5,5,1") << "the levels as the game shows them";
}

// The report of a run that starts at the splash: a lost attempt after the lobby's first purchase, then the next
// attempt, cut short by the end of the run, as it stood.
TEST_F(EndToEnd, TheReportHasARowPerAttemptWrittenAsEachEnds) {
  StoreTable& saves = SaveStore::Default().Saves();
  saves.SetInt("StageIndex", 40);
  saves.SetInt("TutoCount", 3);
  Options o = Autoplay(1);
  o.scene.clear();
  o.report = (data.Path() / "report.csv").string();
  HeadlessSession session(o);
  ASSERT_TRUE(session.ok());
  const RunReport& r = session.report();
  for (int f = 0; f < 60 * 60 * 5 && r.lobbyVisits < 2; ++f) {
    session.Advance();
    ASSERT_FALSE(r.stuck) << r.stuckWhere;
  }
  ASSERT_EQ(r.lobbyVisits, 2);
  const long long spentBefore = r.coinsSpent;
  const auto lost = CsvRows(o.report);
  ASSERT_EQ(lost.size(), 2u) << "the lost attempt is in the file before the run ends";
  for (int f = 0; f < 60 * 60 && !GameManager::instance; ++f) session.Advance();
  ASSERT_NE(GameManager::instance, nullptr);
  for (int f = 0; f < 120; ++f) session.Advance();
  ASSERT_TRUE(session.Finish());

  const auto rows = CsvRows(o.report);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"stage", "small_stage", "result", "deaths", "kills", "coins_earned",
                                               "coins_spent", "attack_level", "health_level", "sp_level", "seconds",
                                               "run_seconds", "rss_kib", "peak_rss_kib"}));
  EXPECT_EQ(rows[1], lost[1]);
  const struct {
    const char* result;
    int deaths;
    long long spent;  // in the lobby before the attempt
  } expected[] = {{"lost", 1, 10}, {"unfinished", 0, r.coinsSpent - 10}};
  double runSeconds = 0;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string>& row = rows[i + 1];
    ASSERT_EQ(row.size(), rows[0].size());
    EXPECT_EQ(row[0], "41");
    EXPECT_EQ(row[2], expected[i].result);
    EXPECT_EQ(std::stoi(row[3]), expected[i].deaths);
    EXPECT_EQ(std::stoll(row[6]), expected[i].spent);
    EXPECT_GT(std::stod(row[10]), 0);
    EXPECT_GT(std::stod(row[11]), runSeconds) << "the run's time goes on from row to row";
    runSeconds = std::stod(row[11]);
    EXPECT_GT(std::stoll(row[12]), 0);
    EXPECT_GE(std::stoll(row[13]), std::stoll(row[12])) << "the peak is at least what is held";
  }
  EXPECT_EQ(spentBefore, 10) << "the first purse buys one attack level";
  EXPECT_EQ(rows[1][7], "2");
  EXPECT_NEAR(runSeconds, r.simulatedSeconds, 0.05) << "the unfinished attempt is told as the run ends";
}

/*
 * Plays a saved stage to a defeat and to a victory, and compares the analytics lines left in the
 * data folder with exact text. The fixture seeds the save store before the scene opens and walks
 * into the fight. The tests then force an ending and read the log back through Events.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "host/storage/SaveStore.h"
#include "host/tweens/Tween.h"
#include "host/ui/Button.h"
#include "monetisation/Retention.h"
#include "player/PlayerMove.h"
#include "tests/battle/BattleWorld.h"
#include "tests/battle/StandIns.h"

namespace {
constexpr int64_t kDay = 86'400'000'000;

// The analytics lines of the run so far, without their times (which must be there).
std::vector<std::string> Events(const std::filesystem::path& folder) {
  std::ifstream in(folder / "analytics.jsonl");
  std::vector<std::string> events;
  // The greedy group ends at the last brace before the time, so the line's own closing brace is
  // cut off with it: {"parameters":{},"time":"..."} gives {"parameters":{}. The expected texts are
  // therefore one brace short. A line without a valid time is kept behind a prefix, so it can't
  // match them.
  const std::regex timed(R"re((\{.*\}),"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"\})re");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    events.push_back(std::regex_match(line, m, timed) ? m[1].str() : "untimed: " + line);
  }
  return events;
}

// A stage played on the fourth day since the install (day 3), with all three levels at 1.
class PlayedStage : public testing::Test {
 protected:
  static void InstalledThreeDaysAgo(const std::filesystem::path&) {
    // Runs after BattleWorld has zeroed the levels and before the scene opens, so the battle
    // starts from these values.
    SaveStore::Default().Preferences().SetString("retentionStamp", std::to_string(Retention::GetToday(0) - 3 * kDay));
    for (const char* key : {"AttackLevel", "HPLevel", "SPLevel"}) SaveStore::Default().Saves().SetInt(key, 1);
  }
  void SetUp() override {
    ASSERT_TRUE(b.EnterFirstStage());
    ASSERT_TRUE(b.WaitForFight());
  }
  BattleWorld b{SavedProgress{2}, 1.0f / 60.0f, InstalledThreeDaysAgo};
  GameManager& gm = b.gm();
};

TEST_F(PlayedStage, TryThenFailWithTheInstallDay) {
  PlayerMove& hero = *PlayerMove::instance;
  hero.PlayerGetDamage(hero.CurHP + 1000, nullptr);
  // Tap aims at the button's centre on screen, so the panel must have finished its tween first.
  ASSERT_TRUE(
      b.RunFor(1, [&] { return gm.revivePanel->activeSelf() && !Tweens::IsTweening(&gm.revivePanel->transform); }));
  b.Tap(gm.reviveNoBtn);
  ASSERT_TRUE(b.RunFor(2, [&] { return gm.LosePaper->activeSelf(); }));
  const std::vector<std::string> events = Events(b.dataFolder());
  // Only the first two events and the last are pinned; others may come between them.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], R"({"name":"activate_app","value":1,"parameters":{})");
  EXPECT_EQ(events[1], R"({"name":"try","value":1,"parameters":{"retention":3,"stage":2})");
  EXPECT_EQ(events.back(),
            R"({"name":"Fail","value":1,"parameters":{"retention":3,"stage":2,"smallStage":0,"UserLevel":3})");
}

TEST_F(PlayedStage, ClearCarriesTheBeatenStage) {
  gm.BossTemplate = {StandInBossTemplate()};
  gm.BossSpawn(0);
  ASSERT_NE(gm.BossTemp, nullptr);
  gm.BossTemp->GetComponent<StandInBoss>()->Die();
  const std::vector<std::string> events = Events(b.dataFolder());
  ASSERT_GE(events.size(), 1u);
  EXPECT_EQ(events.back(), R"({"name":"clear","value":1,"parameters":{"retention":3,"stage":2})");
}
}  // namespace

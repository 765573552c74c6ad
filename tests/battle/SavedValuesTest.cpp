/*
 * Puts one out-of-range, negative or non-numeric value under all eight save keys, then starts a
 * battle on that save. The world's file hook writes the rows, the loaded fields are compared with
 * a table of expected values, and the store and the log must agree with them. One wave is then
 * played with those values, so that wave size, health and pay are computed from the extremes. The
 * purse must end at the sum or at the int32 maximum, whichever is lower.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "battle/GameManager.h"
#include "host/storage/SaveStore.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"
#include "tests/battle/BattleWorld.h"
#include "tests/battle/StandIns.h"
#include "tests/support/LogRecorder.h"

namespace {
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

// The order is shared by Hostile::loaded, the fields array in the test and the expected log lines,
// so a key added or moved here must change in all of them.
const char* const kKeys[] = {"StageIndex", "AttackLevel", "HPLevel",       "SPLevel",
                             "Money",      "TutoCount",   "RV_totalCount", "IS_totalCount"};

// What another program or a hand edit might leave under every key: an integer of any width, or text.
struct Hostile {
  const char* name;
  std::optional<int64_t> integer;  // text when empty
  // What each key of kKeys loads as.
  std::array<int32_t, 8> loaded;
};

std::ostream& operator<<(std::ostream& out, const Hostile& c) { return out << c.name; }

const Hostile kHostile[] = {
    {"Lowest32", kMin32, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"MinusOne", -1, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"Highest32", kMax32, {53494, 23170, 16383, 9268, kMax32, kMax32, kMax32, kMax32}},
    {"TwoToThe40", int64_t{1} << 40, {53494, 23170, 16383, 9268, kMax32, kMax32, kMax32, kMax32}},
    {"MinusTwoToThe40", -(int64_t{1} << 40), {0, 0, 0, 0, 0, 0, 0, 0}},
    {"Text", std::nullopt, {0, 0, 0, 0, 10, 0, 0, 0}},
};

// One prepared statement serves all the keys: it is bound, stepped and reset on each pass. The
// saves table must already exist in the file, since nothing here creates it.
void WriteEveryKey(const std::filesystem::path& file, const Hostile& c) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* put = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "REPLACE INTO saves (key, value) VALUES (?1, ?2)", -1, &put, nullptr), SQLITE_OK);
  for (const char* key : kKeys) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because the key is
    // a literal that outlives the step.
    sqlite3_bind_text(put, 1, key, -1, SQLITE_STATIC);
    if (c.integer)
      sqlite3_bind_int64(put, 2, *c.integer);
    else
      sqlite3_bind_text(put, 2, "text", -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(put), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_reset(put);
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
}

class HostileSave : public testing::TestWithParam<Hostile> {};

// The sanitizer build aborts on any overflow the values would cause, so a played wave is the proof.
TEST_P(HostileSave, EveryKeyLoadsInRangeWithALineNamingItAndAWavePlays) {
  const Hostile& c = GetParam();
  // Recording starts before the world is built, so that lines logged during loading are counted.
  LogRecorder log;
  BattleWorld b({}, 1.0f / 60.0f, [&c](const std::filesystem::path& file) { WriteEveryKey(file, c); });
  const DataManager& data = *DataManager::instance;
  const int32_t* fields[] = {&data.StageIndex, &data.AttackLevel, &data.HPLevel,       &data.SPLevel,
                             &data.Money,      &data.TutoCount,   &data.RV_totalCount, &data.IS_totalCount};
  std::size_t mended = 0;
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    EXPECT_EQ(*fields[i], c.loaded[i]) << kKeys[i];
    EXPECT_EQ(SaveStore::Default().Saves().GetInt(kKeys[i], -1), c.loaded[i]) << kKeys[i] << " is written back";
    // An empty optional equals no number, so Text expects a line even for keys that load as 0.
    // Highest32 leaves the last four keys unchanged and expects four lines; TwoToThe40 changes all
    // eight.
    if (c.integer == c.loaded[i]) continue;
    // One line for each mended key, in the keys' order.
    ASSERT_LT(mended, log.Lines().size());
    EXPECT_NE(log.Lines()[mended++].find(std::string("saved ") + kKeys[i] + " "), std::string::npos) << kKeys[i];
  }
  EXPECT_EQ(log.Lines().size(), mended);
  const float health = PlayerMove::instance->MaxHP;
  EXPECT_EQ(health, 100.0f + 50.0f * static_cast<float>(data.HPLevel));

  GameManager& gm = b.gm();
  ASSERT_TRUE(b.EnterFirstStage());
  ASSERT_TRUE(b.RunFor(10, [&] { return !b.InCountIn(); }));
  // A tutorial count below three shows the tutorial once the count-in ends.
  if (gm.tutorialPanel->activeSelf()) b.Tap(gm.tutorialPanel);
  ASSERT_TRUE(b.WaitForFight());
  if (gm.EnemyList.empty()) SpawnStandInWave(gm, gm._enemyNum);
  const int64_t purse = data.Money;
  // The product is widened to 64 bits first, so the expected sum can't overflow before it is
  // capped at kMax32.
  const int64_t pay = int64_t{gm.EnemyCount} * (data.StageIndex + 10);
  KillListedEnemies(gm);
  ASSERT_TRUE(b.RunFor(12, [&] { return gm.StageSmallIndex == 1 && gm.StartPanel->activeInHierarchy(); }));
  const int32_t saturated = static_cast<int32_t>(std::min<int64_t>(purse + pay, kMax32));
  EXPECT_EQ(data.Money, saturated);
  EXPECT_EQ(SaveStore::Default().Saves().GetInt("Money", -1), saturated);
}

INSTANTIATE_TEST_SUITE_P(Values, HostileSave, testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

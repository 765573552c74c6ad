/*
 * Reads the real MonsterCSV table and checks that its rows match the enemy names in number and
 * order, with positive stats and nothing logged.
 */
#include <gtest/gtest.h>

#include "progress/CSVReader.h"
#include "tests/support/LogRecorder.h"

namespace {
// Row i belongs to enemy template i, so the rows must follow the enemy numbering.
const char* const kMonsters[] = {
    "ArcherBulletFast", "ArcherFastThreeShot", "ArcherFive", "ArcherHoming",    "ArcherNormal",
    "ArcherThreeSmall", "MageCross",           "MageFan",    "MageFast",        "MageNormal",
    "MageRemain",       "MageStraight",        "KnightFan",  "KnightStraight",  "KnightStraightCross",
    "SpearSmall",       "SpearSmallChase",     "SpearWhirl", "SpearWhirlChase",
};

TEST(MonsterCSV, HasOneRowPerEnemyTemplateWithTheStatsAsNumbers) {
  LogRecorder log;
  const std::vector<CSVRow> table = CSVReader::Read("MonsterCSV");
  // Has to stop the test on a mismatch, since the loop indexes kMonsters by table row.
  ASSERT_EQ(table.size(), std::size(kMonsters));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(kMonsters[i]);
    ASSERT_TRUE(table[i].contains("Name"));
    EXPECT_EQ(table[i].at("Name").Text(), kMonsters[i]);
    for (const char* column : {"MaxHP", "AttackBetweenTimer", "AttackCoolTime", "Damage"}) {
      ASSERT_TRUE(table[i].contains(column)) << column;
      // Text that is no number reads as 0, so asking for more than 0 also catches a misspelt stat.
      EXPECT_GT(table[i].at(column).AsFloat(), 0.0f) << column;
    }
  }
  EXPECT_TRUE(log.Lines().empty());
}
}  // namespace

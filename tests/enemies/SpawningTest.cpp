/*
 * Checks how the game controller draws, places and scales a wave of enemies, hands out pooled
 * bullets and turns crossbows. The fixture joins a DataManager and a GameManager through their
 * static instance pointers and fills them with a made-up table and plain enemy templates. A test
 * sets the stage or the table in data, calls the controller, and reads the result from its public
 * lists. Where the outcome hangs on random draws, tests either fix the seed or assert what must
 * hold for any draw. The crossbow tests go further and replay the same seed to know the positions
 * in advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "battle/GameManager.h"
#include "battle/HPScript.h"
#include "battle/MapObstacle.h"
#include "content/battle/Arenas.h"
#include "content/markings/EnemyHPBar.h"
#include "enemies/Enemy0.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/SphereCollider.h"
#include "host/time/Random.h"
#include "progress/CSVReader.h"
#include "progress/DataManager.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestWorld.h"

namespace {
// One template and one table row for each number from 0 to 18. From stage 4 on, the draw is
// expected to reach them all.
constexpr int kTemplates = 19;
// Template values the scaling multiplies: speed v and stagger threshold i.
constexpr float kSpeed = 6;
constexpr float kEndurance = 0.5f;

// Every row the example row of the roster: "MaxHP" 100, "AttackBetweenTimer" 0.3, "AttackCoolTime" 3, "Damage" 10.
std::string ExampleTable() {
  std::string text = "Name,MaxHP,AttackBetweenTimer,AttackCoolTime,Damage\n";
  for (int t = 0; t < kTemplates; ++t) text += "Enemy" + std::to_string(t) + ",100,0.3,3,10\n";
  return text;
}

// The controller and the progress store as bare records, with stand-in enemy templates named by their number.
class Spawning : public ::testing::Test {
 protected:
  Spawning() {
    GameObject* records = w.Make("Records");
    // Switched off before the components are added, so that both stay plain records on an inactive
    // object.
    records->SetActive(false);
    data = records->AddComponent<DataManager>();
    DataManager::instance = data;
    data->MonsterCSV = CSVReader::Parse(ExampleTable());
    data->AttackLevel = 4;
    game = records->AddComponent<GameManager>();
    GameManager::instance = game;
    for (int t = 0; t < kTemplates; ++t)
      game->Enemys.push_back(Prefab{"Enemy" + std::to_string(t), [](GameObject& root) {
                                      root.tag = "AI";
                                      auto* ai = root.AddComponent<Enemy0>();
                                      ai->MaxSpeed = kSpeed;
                                      ai->Indurance = kEndurance;
                                      // Gives the enemy a body that Physics::OverlapSphere can
                                      // find; the placement test detects neighbours standing too
                                      // close through it.
                                      root.AddComponent<SphereCollider>();
                                    }});
  }
  // The static pointers outlive the fixture but the objects do not. This body runs before w is
  // destroyed, so no later test finds a pointer to a dead object.
  ~Spawning() override {
    GameManager::instance = nullptr;
    DataManager::instance = nullptr;
  }

  // Skips the five letters of "Enemy" and reads the number. std::stoi stops at the first character
  // that is not a digit, so a suffix on a clone's name does no harm.
  static int TemplateOf(const GameObject* enemy) { return std::stoi(enemy->name.substr(5)); }
  static AI& Stats(GameObject* enemy) { return *enemy->GetComponent<AI>(); }

  TestWorld w;
  DataManager* data = nullptr;
  GameManager* game = nullptr;
};

// Worked figures for the example row, at AttackLevel 4.
TEST_F(Spawning, ScalesTheTableRowByStage) {
  struct Case {
    int stage;
    float maxHP, between, coolTime, damage, endurance, speed;
  };
  // The figures fit these rules for stage s: health and damage times s + 1, the pause 0.3 / (1 + s
  // / 20), the wait 3 - 0.05 s, endurance times (500 + 100 s) / AttackLevel, and speed times 0.5 +
  // s / (s + 8). At stage 10 that gives 1100, 110, 0.2, 2.5, a factor of 375 and 0.5 + 10 / 18 =
  // 1.0555556.
  const Case cases[] = {
      {0, 100, 0.3f, 3, 10, 500.0f / 4 * kEndurance, 0.5f * kSpeed},
      {5, 600, 0.24f, 2.75f, 60, 1000.0f / 4 * kEndurance, (0.5f + 5.0f / 13) * kSpeed},
      {10, 1100, 0.2f, 2.5f, 110, 1500.0f / 4 * kEndurance, 1.0555556f * kSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    data->StageIndex = c.stage;
    game->EnemyBulletSpawnManage(5);
    // The same controller serves all three cases, so a list that kept the enemies of an earlier
    // wave would fail here.
    ASSERT_EQ(game->EnemyList.size(), 5u);
    for (GameObject* enemy : game->EnemyList) {
      const AI& ai = Stats(enemy);
      EXPECT_FLOAT_EQ(ai.MaxHP, c.maxHP);
      EXPECT_EQ(ai.CurHP, ai.MaxHP);
      EXPECT_FLOAT_EQ(ai.AttackBetweenTimer, c.between);
      EXPECT_FLOAT_EQ(ai.AttackCoolTime, c.coolTime);
      EXPECT_FLOAT_EQ(ai.Damage, c.damage);
      EXPECT_FLOAT_EQ(ai.Indurance, c.endurance);
      EXPECT_NEAR(ai.MaxSpeed, c.speed, 1e-5f);
    }
  }
}

TEST_F(Spawning, EachEnemyReadsTheRowOfItsOwnTemplate) {
  std::string text = "Name,MaxHP,AttackBetweenTimer,AttackCoolTime,Damage\n";
  // Health and damage differ in every row, so reading a neighbour's row cannot go unnoticed.
  // Template 3 has 40 and 3 in the table, which stage 7 multiplies by 8 to 320 and 24.
  for (int t = 0; t < kTemplates; ++t)
    text += "Enemy" + std::to_string(t) + "," + std::to_string(10 * (t + 1)) + ",0.3,3," + std::to_string(t) + "\n";
  data->MonsterCSV = CSVReader::Parse(text);
  data->StageIndex = 7;
  game->EnemyBulletSpawnManage(12);
  for (GameObject* enemy : game->EnemyList) {
    const int t = TemplateOf(enemy);
    EXPECT_FLOAT_EQ(Stats(enemy).MaxHP, 10.0f * (t + 1) * 8) << enemy->name;
    EXPECT_FLOAT_EQ(Stats(enemy).Damage, static_cast<float>(t) * 8) << enemy->name;
  }
}

// Table values up to 5 all wait exactly 1 s by stage 80; short ones are raised to 1 and long ones cut to 5.
TEST_F(Spawning, AttackCoolTimeIsClampedToOneToFive) {
  // 0.25 s per template number from 0.5 to 5, except the five-shot archer (2), which waits 7.
  std::string text = "Name,MaxHP,AttackBetweenTimer,AttackCoolTime,Damage\n";
  for (int t = 0; t < kTemplates; ++t)
    text += "Enemy" + std::to_string(t) + ",100,0.3," + (t == 2 ? "7" : std::to_string(0.25f * (t + 2))) + ",10\n";
  data->MonsterCSV = CSVReader::Parse(text);
  struct Case {
    int stage;
    std::map<int, float> coolTimes;  // template: its wait at that stage
  };
  // Each stage takes off 0.05 s, and the limits apply afterwards. At stage 4 template 3 goes from
  // 1.25 to 1.05, and template 1 from 0.75 to 0.55, raised to 1. Stage 80 takes off 4 s: template
  // 2 drops from 7 to 3, where cutting to 5 first would have left 1.
  const Case cases[] = {
      {0, {{2, 5}, {4, 1.5f}, {5, 1.75f}}},
      {4, {{0, 1}, {1, 1}, {2, 5}, {3, 1.05f}, {18, 4.8f}}},
      {80, {{0, 1}, {2, 3}, {9, 1}, {18, 1}}},
  };
  Random::InitState(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    data->StageIndex = c.stage;
    std::set<int> seen;
    // Which templates turn up is random, so waves are spawned until each listed one has been seen,
    // 40 at most. The count after the loop fails the case if one never came, so nothing passes
    // unchecked.
    for (int wave = 0; wave < 40 && seen.size() < c.coolTimes.size(); ++wave) {
      game->EnemyBulletSpawnManage(10);
      for (GameObject* enemy : game->EnemyList) {
        const auto expected = c.coolTimes.find(TemplateOf(enemy));
        if (expected == c.coolTimes.end()) continue;
        EXPECT_FLOAT_EQ(Stats(enemy).AttackCoolTime, expected->second) << enemy->name;
        seen.insert(expected->first);
      }
    }
    EXPECT_EQ(seen.size(), c.coolTimes.size());
  }
}

TEST_F(Spawning, NoStaggerBeforeTheFirstAttackUpgrade) {
  // The endurance figures above are divided by the attack level. A floating-point division of a
  // positive number by 0 gives positive infinity, a threshold that no hit can reach.
  data->AttackLevel = 0;
  for (const int stage : {0, 9}) {
    data->StageIndex = stage;
    game->EnemyBulletSpawnManage(3);
    for (GameObject* enemy : game->EnemyList) {
      EXPECT_TRUE(std::isinf(Stats(enemy).Indurance));
      EXPECT_GT(Stats(enemy).Indurance, 0);
    }
  }
}

TEST_F(Spawning, TheFirstFourStagesDrawOnlyTheirNamedTemplates) {
  using M = GameManager::monster;
  const std::set<int> rosters[] = {
      {M::ArcherFive, M::ArcherThreeSmall, M::ArcherNormal},
      {M::MageRemain, M::MageFast, M::MageNormal},
      {M::KnightStraightCross, M::KnightFan, M::KnightStraight, M::ArcherNormal},
      {M::SpearWhirlChase, M::SpearSmallChase, M::SpearSmall, M::SpearWhirl, M::MageNormal},
  };
  for (int stage = 0; stage < 4; ++stage) {
    for (int small = 0; small < 3; ++small) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << ", small stage " << small);
      data->StageIndex = stage;
      game->StageSmallIndex = small;
      // Gives the twelve pairs of stage and small stage a seed of their own, from 100 to 111, and
      // makes a failing draw repeatable.
      Random::InitState(static_cast<std::uint32_t>(100 + stage * 3 + small));
      std::set<int> drawn;
      // Comparing whole sets works both ways: a template from outside the roster fails the test,
      // and so does a roster member missing from 2000 draws.
      for (int i = 0; i < 2000; ++i) drawn.insert(game->SelectEnemy());
      EXPECT_EQ(drawn, rosters[stage]);
    }
  }
  data->StageIndex = 4;
  std::set<int> drawn;
  for (int i = 0; i < 2000; ++i) drawn.insert(game->SelectEnemy());
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kTemplates));
}

// The floor carries no collider and the searches reject colliders of every layer: a full wave in each arena
// layout lands clear of walls, blocks and the enemies placed before it.
TEST_F(Spawning, WavesLandOnFreeSpotsOfEveryArenaLayout) {
  data->StageIndex = 6;
  for (const Prefab& arenaTemplate : ArenaTemplates()) {
    GameObject* arena = w.Spawn(arenaTemplate);
    MapObstacle* layouts = arena->GetComponent<MapObstacle>();
    for (int layout = 0; layout < static_cast<int>(layouts->lv_Obstalce.size()); ++layout) {
      SCOPED_TRACE(arena->name + " layout " + std::to_string(layout));
      layouts->MakeObstacle(layout);
      ASSERT_TRUE(Physics::OverlapSphere(Vector3(0, 1, 4), 0.5f).empty()) << "the floor must stay free";
      game->EnemyBulletSpawnManage(40);
      ASSERT_EQ(game->EnemyCount, 40);
      for (GameObject* enemy : game->EnemyList) {
        const Vector3 at = enemy->transform.position();
        EXPECT_EQ(at.y, 1);
        // Spots lie on whole units, and the upper bounds are exclusive: x runs from -30 to 29 and
        // z from -45 to 44.
        EXPECT_EQ(at.x, std::floor(at.x));
        EXPECT_EQ(at.z, std::floor(at.z));
        EXPECT_TRUE(at.x >= -30 && at.x < 30 && at.z >= -45 && at.z < 45);
        // The enemy's own collider is the one allowed result. Enemies of the previous layout's
        // wave are switched off by the new one and do not count.
        for (Collider* near : Physics::OverlapSphere(at, 2.5f))
          EXPECT_EQ(near->gameObject, enemy) << near->gameObject->name << " within 2.5 of " << at.x << ", " << at.z;
      }
    }
    // Its walls would otherwise stand among those of the next arena.
    Destroy(arena);
  }
}

TEST_F(Spawning, ANewWaveSwitchesOffTheLastOneAndItsBullets) {
  game->EnemyHPBarTemplate = EnemyHPBarTemplate();
  game->EnemyBulletSpawnManage(5);
  // A copy, because the next call refills EnemyList. The old enemies are switched off rather than
  // destroyed, so the pointers can still be read.
  const std::vector<GameObject*> first = game->EnemyList;
  GameObject* stray = w.Make("Bullet");
  game->BulletList.push_back(stray);

  game->EnemyBulletSpawnManage(6);
  EXPECT_EQ(game->EnemyCount, 6);
  for (GameObject* old : first) {
    EXPECT_FALSE(old->activeSelf());
    EXPECT_FALSE(Stats(old).HPBar->activeSelf()) << "the bar goes with its enemy";
  }
  for (GameObject* enemy : game->EnemyList) {
    EXPECT_TRUE(enemy->activeSelf());
    // Compares pointers: an old enemy switched on again would be found in the first list.
    EXPECT_EQ(std::count(first.begin(), first.end(), enemy), 0) << "a new wave clones anew";
    // The bar is linked both ways, and the enemy drives the bar's gauge.
    const AI& ai = Stats(enemy);
    ASSERT_NE(ai.HPBar, nullptr);
    HPScript* bar = ai.HPBar->GetComponent<HPScript>();
    EXPECT_EQ(bar->thisObject, enemy);
    EXPECT_EQ(ai.CooltimeImage, bar->cooltimeImage);
  }
  EXPECT_FALSE(stray->activeSelf());
  EXPECT_TRUE(game->BulletList.empty());
}

TEST_F(Spawning, AMissingTableRowKeepsTheTemplateValuesAndSaysSo) {
  data->MonsterCSV.clear();
  // Created before the spawn, so that the message is caught as it is written.
  LogRecorder log;
  game->EnemyBulletSpawnManage(1);
  const AI& ai = Stats(game->EnemyList.at(0));
  EXPECT_FLOAT_EQ(ai.MaxHP, 100);  // the component's own value, at stage 0
  EXPECT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines()[0].find("MonsterCSV"), std::string::npos);
}

TEST_F(Spawning, PoolsHandOutSwitchedOffBulletsAndReuseWhenAllFly) {
  GameObject* parent = w.Make("BulletParent");
  game->BulletParent = parent;
  game->Bullets = {Prefab{"Arrow", [](GameObject&) {}}, Prefab{"Orb", [](GameObject&) {}}};
  // Needs BulletParent and Bullets set beforehand: it makes one pool for each entry of Bullets,
  // and the pooled bullets hang under the parent.
  game->MakeBullets();
  ASSERT_EQ(game->BulletsTemp.size(), 2u);
  const std::vector<GameObject*>& pool = game->BulletsTemp[1];
  ASSERT_EQ(pool.size(), 100u);
  for (GameObject* bullet : pool) {
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(bullet->transform.parent(), &parent->transform);
  }

  std::set<GameObject*> flying;
  GameObject* last = nullptr;
  for (int i = 0; i < 100; ++i) {
    last = game->BulletMake(1);
    // Switching the bullet on marks it as taken. Without that the set below could not show that
    // 100 calls hand out 100 different bullets.
    last->SetActive(true);
    flying.insert(last);
  }
  EXPECT_EQ(flying.size(), 100u);
  // The search begins one past the cursor, which starts at 0: the first call gives pool[1], the
  // 99th pool[99], and the 100th wraps round to pool[0].
  EXPECT_EQ(last, pool[0]) << "the ring starts after the cursor";
  EXPECT_EQ(game->BulletMake(1), pool[1]) << "all fly: the one after the last hand-out";
  // One free bullet far from the cursor. The search has to pass the flying ones from pool[2] on to
  // reach it, rather than take the next in line.
  pool[57]->SetActive(false);
  EXPECT_EQ(game->BulletMake(1), pool[57]) << "a landed bullet is found";
  EXPECT_FALSE(game->BulletsTemp[0][1]->activeSelf()) << "pools are separate";
  // There are pools 0 and 1 here, so kind 2 has none and yields null instead of a bullet.
  EXPECT_EQ(game->BulletMake(2), nullptr);
}

// Crossbows face the farthest layer-9 wall along the four axes; one with no wall in reach keeps the facing of the
// crossbow before it. Stand-in crossbows: the traps come later.
class CrossbowFacing : public Spawning {
 protected:
  // Where the next two crossbows will stand for this seed, on a floor with nothing on it.
  static std::pair<Vector3, Vector3> Spots(std::uint32_t seed) {
    Random::InitState(seed);
    Vector3 spot[2];
    for (Vector3& s : spot) {
      // Has to mirror the draws of ObstacleRandPos: x before z, one crossbow after the other.
      // Separate statements fix that order, which the arguments of a single call would leave open.
      const int x = Random::Range(-30, 30);
      const int z = Random::Range(-45, 45);
      s = Vector3(x, -2, z);
    }
    return {spot[0], spot[1]};
  }
  GameObject* WallAt(Vector3 at, int layer) {
    GameObject* wall = w.Make("Wall");
    wall->layer = layer;
    wall->transform.SetPosition(Vector3(at.x, 1, at.z));
    wall->AddComponent<BoxCollider>();
    return wall;
  }
  static float Yaw(const GameObject* crossbow) { return crossbow->transform.eulerAngles().y; }
};

TEST_F(CrossbowFacing, FacesTheFarthestWallAndKeepsTheLastFacingWithoutOne) {
  constexpr std::uint32_t kSeed = 11;
  const auto [first, second] = Spots(kSeed);
  struct Case {
    const char* name;
    std::vector<Vector3> walls;  // offsets from the first crossbow
    int layer;
    float firstYaw, secondYaw;
  };
  // Yaw 0 faces +z, 90 +x, 180 -z and 270 -x. With walls 10 to the right and 20 behind, the one
  // behind is farther, so 180 wins. The second crossbow sees no wall and repeats the first. The
  // last case expects 0 right after one that ended at 270, so a facing must not carry over from
  // one call to the next.
  const Case cases[] = {
      {"no wall anywhere", {}, 9, 0, 0},
      {"one wall to the right", {{10, 0, 0}}, 9, 90, 90},
      {"the farther of two", {{10, 0, 0}, {0, 0, -20}}, 9, 180, 180},
      {"behind and to the left", {{0, 0, -6}, {-12, 0, 0}}, 9, 270, 270},
      {"a wall on another layer", {{10, 0, 0}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> walls;
    for (const Vector3& offset : c.walls) {
      const Vector3 at = first + offset;
      // The second crossbow must see none of them along its axes, nor stand near one.
      ASSERT_GT(std::abs(at.x - second.x), 0.6f);
      ASSERT_GT(std::abs(at.z - second.z), 0.6f);
      walls.push_back(WallAt(at, c.layer));
    }
    game->crossbowList = {w.Make("CrossBow"), w.Make("CrossBow")};
    // Spots has already used up draws from this seed. Starting it again makes the controller draw
    // the same two positions, which the assertions below confirm before the facings are judged.
    Random::InitState(kSeed);
    game->ObstacleRandPos();
    const GameObject* bow1 = game->crossbowList[0];
    const GameObject* bow2 = game->crossbowList[1];
    ASSERT_EQ(bow1->transform.position(), first);
    ASSERT_EQ(bow2->transform.position(), second);
    EXPECT_NEAR(Yaw(bow1), c.firstYaw, 1e-3f);
    EXPECT_NEAR(Yaw(bow2), c.secondYaw, 1e-3f);
    // The next case must find its own walls alone; one left over could be the farthest and decide
    // the facing.
    for (GameObject* wall : walls) Destroy(wall);
  }
}

}  // namespace

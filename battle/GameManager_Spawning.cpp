// Filling the arena: bullet pools, waves with their stage scaling, and the traps.
#include <algorithm>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "battle/HPScript.h"
#include "enemies/AI.h"
#include "host/log/Log.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "progress/DataManager.h"

namespace {
constexpr float kSpotRadius = 2.5f;
constexpr float kSawRadius = 4;
constexpr float kCrossbowDepth = -2;
constexpr std::uint32_t kWallMask = 1u << 9;
constexpr float kWallRay = 100;

Transform* TransformOf(GameObject* obj) { return obj ? &obj->transform : nullptr; }

// A spot of the 60 x 90 box around the centre with no collider of any layer within the radius; the arenas
// leave room, so the search ends.
Vector3 FreeSpot(float y, float radius) {
  for (;;) {
    const int x = Random::Range(-30, 30);
    const int z = Random::Range(-45, 45);
    const Vector3 spot(static_cast<float>(x), y, static_cast<float>(z));
    if (Physics::OverlapSphere(spot, radius).empty()) return spot;
  }
}

// A cell of the enemy's row; a missing row or column falls back to the template's own value.
float MonsterStat(const CSVRow* row, std::string_view column, int32_t monster, float fallback) {
  if (row) {
    if (auto cell = row->find(column); cell != row->end()) return cell->second.AsFloat();
  }
  Log::Line("MonsterCSV: no \"" + std::string(column) + "\" for enemy template " + std::to_string(monster));
  return fallback;
}

void ScaleToStage(AI& ai, const CSVRow* row, int32_t monster, float s, float attackLevel) {
  ai.MaxHP = MonsterStat(row, "MaxHP", monster, ai.MaxHP) * (s + 1);
  ai.CurHP = ai.MaxHP;
  ai.AttackBetweenTimer = MonsterStat(row, "AttackBetweenTimer", monster, ai.AttackBetweenTimer) * (1 - s / (s + 20));
  const float coolTime = MonsterStat(row, "AttackCoolTime", monster, ai.AttackCoolTime);
  ai.AttackCoolTime = std::clamp(coolTime - 0.05f * s, 1.0f, 5.0f);
  ai.Damage = MonsterStat(row, "Damage", monster, ai.Damage) * (s + 1);
  // Before the first attack upgrade the level is 0 and no enemy staggers: the quotient is infinite.
  ai.Indurance = (s + 5) * 100 / attackLevel * ai.Indurance;
  ai.MaxSpeed = ai.MaxSpeed * (0.5f + s / (s + 8));
}
}  // namespace

void GameManager::MakeBullets() {
  BulletsTemp.assign(Bullets.size(), {});
  BulletIndex.assign(Bullets.size(), 0);
  // Every pooled bullet may be in flight at once: listing them never grows the list in a fight.
  BulletList.reserve(Bullets.size() * Num_Bullet);
  for (std::size_t k = 0; k < Bullets.size(); ++k) {
    BulletsTemp[k].reserve(Num_Bullet);
    for (int i = 0; i < Num_Bullet; ++i) {
      GameObject* bullet = Instantiate(Bullets[k], TransformOf(BulletParent));
      bullet->SetActive(false);
      BulletsTemp[k].push_back(bullet);
    }
  }
}

GameObject* GameManager::BulletMake(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(BulletsTemp.size()) || BulletsTemp[index].empty()) return nullptr;
  const std::vector<GameObject*>& pool = BulletsTemp[index];
  const int32_t size = static_cast<int32_t>(pool.size());
  int32_t& cursor = BulletIndex[index];
  cursor = (cursor + 1) % size;
  for (int32_t tries = 0; tries < size && pool[cursor]->activeSelf(); ++tries) cursor = (cursor + 1) % size;
  return pool[cursor];
}

GameObject* GameManager::EnemySpawn(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(Enemys.size())) return nullptr;
  GameObject* enemy = Instantiate(Enemys[index], TransformOf(EnemyParent));
  if (!EnemyHPBarTemplate.build) return enemy;
  GameObject* bar = Instantiate(EnemyHPBarTemplate, TransformOf(EnemyHPParent));
  HPScript* hp = bar->GetComponent<HPScript>();
  if (hp) hp->thisObject = enemy;
  if (AI* ai = enemy->GetComponent<AI>()) {
    ai->HPBar = bar;
    ai->CooltimeImage = hp ? hp->cooltimeImage : nullptr;
  }
  return enemy;
}

int32_t GameManager::SelectEnemy() {
  // Drawn on every stage, so that the draws after it do not depend on the stage.
  const float r = Random::Range(0.0f, 100.0f);
  switch (DataManager::instance->StageIndex) {
    case 0: {
      const int a = Random::Range(0, 20 - StageSmallIndex);
      return a == 0 ? ArcherFive : a <= 3 ? ArcherThreeSmall : ArcherNormal;
    }
    case 1: {
      const int a = Random::Range(0, 20 - StageSmallIndex);
      return a == 0 ? MageRemain : a <= 3 ? MageFast : MageNormal;
    }
    case 2: {
      if (!(r > 50)) return ArcherNormal;
      const int a = Random::Range(0, 5);
      return a == 0 ? KnightStraightCross : a <= 2 ? KnightFan : KnightStraight;
    }
    case 3: {
      if (!(r > 50)) return MageNormal;
      const int a = Random::Range(0, 6);
      return a == 0 ? SpearWhirlChase : a == 1 ? SpearSmallChase : a <= 3 ? SpearSmall : SpearWhirl;
    }
    default: return Random::Range(0, static_cast<int>(Enemys.size()));
  }
}

void GameManager::EnemyBulletSpawnManage(int32_t Enemynum) {
  for (GameObject* enemy : EnemyList) {
    enemy->SetActive(false);
    // A bar lives apart from its enemy: left on, it would hang where the enemy was switched off.
    if (AI* ai = enemy->GetComponent<AI>(); ai && ai->HPBar) ai->HPBar->SetActive(false);
  }
  EnemyList.clear();
  const DataManager& data = *DataManager::instance;
  const float s = static_cast<float>(data.StageIndex);
  for (int32_t i = 0; i < Enemynum; ++i) {
    const int32_t t = SelectEnemy();
    GameObject* enemy = EnemySpawn(t);
    if (!enemy) continue;
    enemy->transform.SetPosition(FreeSpot(1, kSpotRadius));
    if (AI* ai = enemy->GetComponent<AI>()) {
      const CSVRow* row = t < static_cast<int32_t>(data.MonsterCSV.size()) ? &data.MonsterCSV[t] : nullptr;
      ScaleToStage(*ai, row, t, s, static_cast<float>(data.AttackLevel));
    }
    EnemyList.push_back(enemy);
  }
  EnemyCount = static_cast<int32_t>(EnemyList.size());
  for (GameObject* bullet : BulletList) bullet->SetActive(false);
  BulletList.clear();
}

void GameManager::ObstacleSpawn() {
  const int32_t s = DataManager::instance->StageIndex;
  auto fill = [this](std::vector<GameObject*>& list, const Prefab& trap, int32_t count) {
    list.clear();
    // A battle built without trap templates (some tests) has no traps.
    if (!trap.build) return;
    for (int32_t i = 0; i < count; ++i) list.push_back(Instantiate(trap, TransformOf(obstaclesParent)));
  };
  fill(sawList, obstacles[0], std::clamp(s / 4, 0, 8));
  fill(crossbowList, obstacles[1], std::clamp((s - 2) / 4, 0, 8));
}

void GameManager::ObstacleRandPos() {
  for (GameObject* saw : sawList) saw->transform.SetPosition(FreeSpot(0, kSawRadius));
  static constexpr Vector3 kRays[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  // Kept from one crossbow to the next: one with no wall in reach faces as the one before it.
  int f = 0;
  for (GameObject* crossbow : crossbowList) {
    const Vector3 spot = FreeSpot(kCrossbowDepth, kSpotRadius);
    const Vector3 eye(spot.x, 1, spot.z);
    float best = 0;
    for (int ray = 0; ray < 4; ++ray) {
      RaycastHit hit;
      if (!Physics::Raycast(eye, kRays[ray], hit, kWallRay, kWallMask)) continue;
      const float far = glm::distance(eye, hit.transform->position());
      if (far > best) {
        best = far;
        f = ray;
      }
    }
    crossbow->transform.SetPosition(spot);
    crossbow->transform.SetRotation(Math::Euler(0, 90.0f * static_cast<float>(f), 0));
  }
}

void GameManager::ObstacleOnOff(bool isOn) {
  for (GameObject* saw : sawList) saw->SetActive(isOn);
  for (GameObject* crossbow : crossbowList) crossbow->SetActive(isOn);
}

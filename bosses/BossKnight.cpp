#include "bosses/BossKnight.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "bosses/skills/BossSkillReady.h"
#include "bosses/skills/HoleAttack.h"
#include "bosses/skills/HoleReady.h"
#include "host/scene/GameObject.h"

namespace {
// A hair under the physics' top speed of 100, so that rounding never asks for more.
constexpr float kChargeSpeed = 99.99f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

float BossKnight::PushInterval(int stageIndex) {
  const float s = static_cast<float>(stageIndex);
  return 2 + (-1.5f * s) / (s + 20);
}

int BossKnight::ChooseSkill() {
  if (IsSkillOK[2]) return Status::Push;
  if (IsSkillOK[1]) return Status::Dash;
  if (IsSkillOK[0] && DistanceToPlayer() <= SlashRange) return Status::SlashAround;
  return Status::Chase;
}

void BossKnight::SetupSkills() {
  Arm(SlashAroundReday, SkillReadyTime[0]);
  Arm(DashReady, SkillReadyTime[1]);
  Arm(BlackHoleReady, SkillReadyTime[3]);
  PushReady.clear();
  if (!PushParent) return;
  for (int j = 0; j < PushLanes; ++j) {
    GameObject* lane = Instantiate(PushReadyTemplate, &PushParent->transform);
    lane->transform.localPosition = Vector3(0);
    lane->transform.localRotation = Math::Euler(90, 0, 22.5f * static_cast<float>(j));
    lane->transform.localScale = Vector3(3, 10, 1);
    Arm(lane, SkillReadyTime[2]);
    PushReady.push_back(lane);
  }
}

Routine BossKnight::SkillCor(int k) {
  switch (k) {
    case 0: return SlashAroundCor();
    case 1: return DashCor();
    case 2: return PushCor();
    default: return BlackHoleCor();
  }
}

Routine BossKnight::SlashAroundCor() {
  WindUp(WindUpAnimation);
  if (SlashAroundReday) SlashAroundReday->SetActive(true);
  co_await WaitForSeconds{SkillReadyTime[0]};
  Strike(2);
  co_await WaitForSeconds{0.1f};
  // From now on every rest lasts the sweep's cool-down.
  AttackBetweenTimer = SkillCooltime[0];
  co_await SkillTail(0);
}

Routine BossKnight::DashCor() {
  // Aimed where the hero stands as the announcement begins.
  Vector3 towards = PlayerPosition() - transform->position();
  towards.y = 0;
  dashDir_ = glm::length(towards) > 0 ? glm::normalize(towards) : transform->forward();
  transform->SetRotation(Math::Euler(0, std::atan2(dashDir_.x, dashDir_.z) * kRadToDeg, 0));
  WindUp(WindUpAnimation);
  if (DashReady) DashReady->SetActive(true);
  co_await WaitForSeconds{SkillReadyTime[1]};
  Strike(2);
  // The charge keeps this speed until its front meets a wall (or a later chase turns it).
  Speed = dashDir_ * kChargeSpeed;
  co_await WaitForSeconds{0.1f};
  AttackBetweenTimer = SkillReadyTime[1];
  co_await SkillTail(1);
}

Routine BossKnight::PushCor() {
  WindUp(WindUpAnimation);
  const float interval = PushInterval(stage_int - 1);
  // Four waves of eight lanes 45 degrees apart; the second and fourth turned half a step against the others.
  static constexpr int kFirstLane[] = {0, 1, 16, 17};
  for (int first : kFirstLane) {
    for (int j = first; j < first + 16 && j < static_cast<int>(PushReady.size()); j += 2) PushReady[j]->SetActive(true);
    co_await WaitForSeconds{interval};
  }
  Strike(2);
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(2);
}

Routine BossKnight::BlackHoleCor() {
  WindUp(WindUpAnimation);
  if (BlackHoleReady) {
    BlackHoleReady->transform.SetPosition(PlayerPosition());
    BlackHoleReady->SetActive(true);
  }
  co_await WaitForSeconds{SkillReadyTime[3]};
  Strike(2);
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(3);
}

void BossKnight::BossDeadChild() { StopAllCoroutines(); }

void BossKnight::CancelAttacks() {
  BossMove::CancelAttacks();
  if (auto* hole = BlackHoleReady ? BlackHoleReady->GetComponent<HoleReady>() : nullptr)
    if (auto* attack = hole->AttackEffect ? hole->AttackEffect->GetComponent<HoleAttack>() : nullptr)
      for (GameObject* field : attack->Fields) field->SetActive(false);
}

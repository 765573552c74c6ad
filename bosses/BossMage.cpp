/*
 * Chooses the mage's attacks by readiness and distance and plays each as a timed coroutine.
 * SetupSkills builds the small meteors, quake lanes, shots and orbs once, after the base class has
 * scaled the ready times, and links them to the markings that use them. The routines then only
 * place and activate these objects, wait and strike. Each ends in SkillTail, which lets the chase
 * resume while the skill's cool-down is still running.
 */
#include "bosses/BossMage.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "bosses/skills/BurstReady.h"
#include "bosses/skills/MeteorBigAttack.h"
#include "bosses/skills/MeteorReady.h"
#include "bosses/skills/MeteorSmallReady.h"
#include "bosses/skills/QuakeReady.h"
#include "bosses/skills/RotateReady.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"

namespace {
constexpr float kGroupInterval = 0.5f;
}  // namespace

// The integer division picks the cross and the remainder its arm: lanes 0 to 3 head 0, 90, 180 and
// 270, and lane 5 heads 90 + 22.5 = 112.5.
float BossMage::QuakeHeading(int j) { return 90.0f * static_cast<float>(j % 4) + 22.5f * static_cast<float>(j / 4); }

// Burst comes first and works at any distance. At 32 away the quake is out of range but the meteor
// is not; beyond 35 only a ready burst can interrupt the chase.
int BossMage::ChooseSkill() {
  const float distance = DistanceToPlayer();
  if (IsSkillOK[2]) return Status::Burst;
  if (distance < QuakeRange && IsSkillOK[1]) return Status::Quake;
  if (distance < MeteorRange && IsSkillOK[0]) return Status::Meteor;
  return Status::Chase;
}

Vector3 BossMage::OrbPlace() const {
  Vector2 u = Random::insideUnitCircle();
  // Only the direction of the random point is kept. A point almost at the centre has no usable
  // direction and normalising it could divide by zero, so +x stands in.
  u = glm::length(u) > 1e-4f ? glm::normalize(u) : Vector2(1, 0);
  const float r = Random::Range(5.0f, 30.0f);
  return {u.x * r, 0, u.y * r};
}

void BossMage::SetupSkills() {
  Arm(MeteorSkillReady, SkillReadyTime[0]);
  auto* big = MeteorSkillBig ? MeteorSkillBig->GetComponent<MeteorBigAttack>() : nullptr;
  MeteorSmallReady.clear();
  for (int i = 0; MeteorSmallParent && i < SmallMeteors; ++i) {
    GameObject* m = Instantiate(MeteorSmallTemplate, &MeteorSmallParent->transform);
    m->transform.localPosition = Vector3(0);
    // Fixed: the small meteors always hop for 2 s, whatever the stage.
    Arm(m, 2);
    MeteorSmallReady.push_back(m);
  }
  // Handed over only after the loop, when the list is complete.
  if (big) big->SmallMeteor = MeteorSmallReady;

  QuakeReady.clear();
  for (int j = 0; QuakeParent && j < QuakeLanes; ++j) {
    GameObject* lane = Instantiate(QuakeTemplate, &QuakeParent->transform);
    lane->transform.localPosition = Vector3(0);
    lane->transform.localRotation = Math::Euler(0, QuakeHeading(j), 0);
    Arm(lane, SkillReadyTime[1]);
    // Arm registers just the marking and its AttackEffect, so the lane's shocks must be registered
    // here for CancelAttacks to reach them.
    if (auto* q = lane->GetComponent<::QuakeReady>())
      for (GameObject* shock : q->Shocks) OwnAttackPiece(shock);
    QuakeReady.push_back(lane);
  }

  if (auto* burst = BurstReday ? BurstReday->GetComponent<BurstReady>() : nullptr) {
    burst->Shots.clear();
    for (int i = 0; i < BurstReady::ShotCount; ++i) {
      GameObject* shot = Instantiate(BurstShotTemplate, &BurstReday->transform);
      OwnAttackPiece(shot);
      burst->Shots.push_back(shot);
    }
    Arm(BurstReday, SkillReadyTime[2]);
  }

  RotateReady.clear();
  for (int i = 0; RotateParent && i < Orbs; ++i) {
    GameObject* m = Instantiate(RotateTemplate, &RotateParent->transform);
    // A provisional place: RotateCor draws a new one round the boss at every cast.
    m->transform.localPosition = OrbPlace();
    if (auto* orb = m->GetComponent<::RotateReady>()) orb->BossObj = gameObject;
    Arm(m, SkillReadyTime[3]);
    RotateReady.push_back(m);
  }
}

Routine BossMage::SkillCor(int k) {
  switch (k) {
    case 0: return MeteorCor();
    case 1: return QuakeCor();
    case 2: return BurstCor();
    default: return RotateCor();
  }
}

Routine BossMage::MeteorCor() {
  WindUp(WindUpAnimation);
  if (MeteorSkillReady) {
    // The mark is set where the hero stands now and is not moved again here, so the announcement
    // is the time to walk out of it.
    MeteorSkillReady->transform.SetPosition(PlayerPosition());
    MeteorSkillReady->SetActive(true);
  }
  co_await WaitForSeconds{SkillReadyTime[0]};
  Strike(2);
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(0);
}

Routine BossMage::QuakeCor() {
  WindUp(WindUpAnimation);
  const int lanes = static_cast<int>(QuakeReady.size());
  // The bound on lanes makes this harmless when fewer lanes were built, or none for want of a
  // parent.
  auto show = [&](int from, int to) {
    for (int j = from; j < to && j < lanes; ++j) QuakeReady[static_cast<std::size_t>(j)]->SetActive(true);
  };
  // One cross after another, then each half again: a lane still announcing is not restarted.
  for (int g = 0; g < 4; ++g) {
    show(4 * g, 4 * g + 4);
    co_await WaitForSeconds{kGroupInterval};
  }
  show(0, 8);
  co_await WaitForSeconds{kGroupInterval};
  show(8, 16);
  // The crosses start at 0, 0.5, 1 and 1.5 s and the repeats at 2 and 2.5 s. A ready time of 3 s
  // leaves 3 - 1.5 = 1.5 s, so the strike comes at about 4 s. Ready times shrink with the stage,
  // and below 1.5 s the clamp keeps the wait from turning negative.
  co_await WaitForSeconds{std::max(0.0f, SkillReadyTime[1] - kGroupInterval * (QuakeLanes / 4 - 1))};
  Strike(2);
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(1);
}

Routine BossMage::BurstCor() {
  SetAnimation(0);
  co_await WaitForSeconds{0.1f};
  WindUp(WindUpAnimation);
  if (BurstReday) BurstReday->SetActive(true);
  co_await WaitForSeconds{SkillReadyTime[2]};
  Strike(2);
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(2);
}

Routine BossMage::RotateCor() {
  SetAnimation(0);
  co_await WaitForSeconds{0.1f};
  WindUp(WindUpAnimation);
  for (GameObject* m : RotateReady) {
    m->transform.SetPosition(transform->position() + OrbPlace());
    m->SetActive(true);
  }
  co_await WaitForSeconds{SkillReadyTime[3]};
  Strike(2);
  co_await WaitForSeconds{0.1f};
  // The flag in slot 3 is not read by ChooseSkill, since the orbs depend on CurSP; what matters
  // here is the return to Chase.
  co_await SkillTail(3);
}

void BossMage::BossDeadChild() { StopAllCoroutines(); }

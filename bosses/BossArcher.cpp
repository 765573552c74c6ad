/*
 * Picks the archer's attacks and runs each as a coroutine over arrows and markings built in
 * advance. SetupSkills fills the lists once the base class has set stage_int and scaled
 * SkillReadyTime, and the routines reuse those objects by switching them on and off. ChooseSkill
 * answers the base chase with a status, which comes back through SkillCor as the matching routine.
 * Each routine winds up, waits out the announcement, strikes and hands control back by setting the
 * status to Chase, mostly through SkillTail.
 */
#include "bosses/BossArcher.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "bosses/skills/AroundArrowReady.h"
#include "bosses/skills/RandomArrowReady.h"
#include "bosses/skills/SpreadArrow.h"
#include "bosses/skills/UltArrow.h"
#include "bosses/skills/UltArrowAttack.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "progress/DataManager.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kFanSpeed = 30;

// Headings are measured from +z towards +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0), matching the
// atan2(x, z) used for aiming.
Vector3 HeadingDir(float degrees) {
  const float h = degrees * Math::Deg2Rad;
  return {std::sin(h), 0, std::cos(h)};
}
}  // namespace

float BossArcher::FanOffset(int i) { return -45.0f + 10.0f * static_cast<float>(i); }

// The order of the tests is the priority when several skills are ready: ring, diving arrows, fan.
// Only the fan asks for range. The ultimate is absent because ChaseCor picks it by CurSP before
// calling this.
int BossArcher::ChooseSkill() {
  if (IsSkillOK[2]) return Status::AroundArrow;
  if (IsSkillOK[1]) return Status::RandomArrow;
  if (DistanceToPlayer() < SpreadArrowRange && IsSkillOK[0]) return Status::SpreadArrow;
  return Status::Chase;
}

void BossArcher::SetupSkills() {
  const float damage = Damage;
  // Pieces wait inactive until a routine looses them, and are registered so that CancelAttacks can
  // switch them off when the boss dies.
  auto own = [this](GameObject* piece) {
    piece->SetActive(false);
    OwnAttackPiece(piece);
  };
  Arm(SpreadSkillReady, SkillReadyTime[0]);
  SpreadSkillAttack.clear();
  // Without a parent the loop makes nothing and the list stays empty, so the routine's own loops
  // over it do nothing.
  for (int i = 0; SpreadParent && i < SpreadArrows; ++i) {
    GameObject* arrow = Instantiate(SpreadArrowTemplate, &SpreadParent->transform);
    arrow->transform.localPosition = Vector3(0, 1, 0);
    arrow->transform.localRotation = Math::Euler(0, FanOffset(i), 0);
    if (auto* a = arrow->GetComponent<SpreadArrow>()) {
      a->damage = damage;
      a->Speed = kFanSpeed;
    }
    own(arrow);
    SpreadSkillAttack.push_back(arrow);
  }
  RandomArrowReady.clear();
  // Grows with the stage: stage_int 1 gives 10 markings, 5 gives 14.
  const int dives = stage_int + 9;
  for (int i = 0; RandomArrowParent && i < dives; ++i) {
    GameObject* m = Instantiate(RandomArrowTemplate, &RandomArrowParent->transform);
    m->transform.localPosition = Vector3(0);
    Arm(m, SkillReadyTime[1]);
    RandomArrowReady.push_back(m);
  }
  AroundArrowReady.clear();
  for (int i = 0; AroundArrowParent && i < RingArrows; ++i) {
    GameObject* m = Instantiate(AroundArrowTemplate, &AroundArrowParent->transform);
    m->transform.localPosition = Vector3(0);
    Arm(m, SkillReadyTime[2]);
    AroundArrowReady.push_back(m);
  }
  UltArrowAttack.clear();
  for (int i = 0; UltArrowParent && i < UltArrows; ++i) {
    GameObject* arrow = Instantiate(UltArrowTemplate, &UltArrowParent->transform);
    arrow->transform.localPosition = Vector3(0, 1, 0);
    // The leading :: is needed: inside this class the plain name means the member vector, not the
    // component type.
    if (auto* a = arrow->GetComponent<::UltArrowAttack>()) a->damage = damage;
    own(arrow);
    UltArrowAttack.push_back(arrow);
  }
  if (auto* ult = UltArrowReady ? UltArrowReady->GetComponent<UltArrow>() : nullptr) {
    ult->Arrows = UltArrowAttack;
    Arm(UltArrowReady, SkillReadyTime[3]);
  }
}

Routine BossArcher::SkillCor(int k) {
  // Update passed the status less FirstSkill, so adding it back restores a Status value. This k is
  // not the slot in SkillReadyTime and SkillCooltime: two unused statuses lie before Ult, whose
  // times are in slot 3.
  switch (k + FirstSkill) {
    case Status::SpreadArrow: return SpreadArrowCor();
    case Status::RandomArrow: return RandomArrowCor();
    case Status::AroundArrow: return AroundArrowCor();
    case Status::Ult: return UltCor();
    default:
      // The two shots the archer never chooses start nothing.
      return Routine(RoutineHandle{});
  }
}

Routine BossArcher::SpreadArrowCor() {
  // Aimed where the hero stands as the announcement begins.
  Vector3 d = PlayerPosition() - transform->position();
  d.y = 0;
  // A hero due +x of the boss gives 90 degrees. With no horizontal distance there is no direction
  // to take, so the boss's present heading serves.
  const float aim = glm::length(d) > 0 ? std::atan2(d.x, d.z) * kRadToDeg : transform->eulerAngles().y;
  WindUp(WindUpAnimation);
  if (SpreadSkillReady) SpreadSkillReady->SetActive(true);
  // Arrows still flying from the last fan are called back first.
  for (GameObject* arrow : SpreadSkillAttack) {
    arrow->SetActive(false);
    arrow->transform.SetParent(&SpreadParent->transform, false);
    arrow->transform.localPosition = Vector3(0, 1, 0);
  }
  co_await WaitForSeconds{SkillReadyTime[0]};
  Strike(2);
  for (int i = 0; i < static_cast<int>(SpreadSkillAttack.size()); ++i) {
    GameObject* arrow = SpreadSkillAttack[static_cast<std::size_t>(i)];
    // With an aim of 90, arrow 0 flies at 45 and arrow 9 at 135. Dir and the rotation both use
    // this heading, so an arrow points the way it flies.
    const float heading = aim + FanOffset(i);
    if (auto* a = arrow->GetComponent<SpreadArrow>()) a->Dir = HeadingDir(heading);
    // Loosed into the world: the boss walking on does not carry its arrows.
    arrow->transform.SetParent(nullptr, true);
    arrow->transform.SetRotation(Math::Euler(0, heading, 0));
    arrow->SetActive(true);
  }
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(0);
}

Routine BossArcher::RandomArrowCor() {
  SetAnimation(0);
  WindUp(VolleyAnimation);
  for (GameObject* m : RandomArrowReady) {
    const Vector3 at = transform->position();
    m->transform.SetParent(&RandomArrowParent->transform, true);
    // Each marking is placed while still hidden and shown 0.1 s later, so ten of them take about a
    // second to appear.
    m->transform.SetPosition(at + Vector3(Random::Range(-RandomArrowReach, RandomArrowReach), 0,
                                          Random::Range(-RandomArrowReach, RandomArrowReach)));
    co_await WaitForSeconds{0.1f};
    m->SetActive(true);
  }
  co_await WaitForSeconds{0.1f};
  Strike(0);
  // Until the last marking has released its arrow.
  co_await WaitForSeconds{SkillReadyTime[1]};
  co_await SkillTail(1);
}

Routine BossArcher::AroundArrowCor() {
  WindUp(WindUpAnimation);
  // Spreads the markings over one ready time: 2 s over 40 gives one every 0.05 s, each turned 9
  // degrees further to close the circle.
  const float step = SkillReadyTime[2] / static_cast<float>(RingArrows);
  for (int i = 0; i < static_cast<int>(AroundArrowReady.size()); ++i) {
    GameObject* m = AroundArrowReady[static_cast<std::size_t>(i)];
    m->transform.SetPosition(transform->position());
    m->transform.SetRotation(Math::Euler(0, 9.0f * static_cast<float>(i), 0));
    co_await WaitForSeconds{step};
    m->SetActive(true);
  }
  Strike(RingAnimation);
  co_await WaitForSeconds{0.1f};
  SetAnimation(0);
  // The last marking has only just appeared at the strike, so a second full ready time lets it run
  // out.
  co_await WaitForSeconds{SkillReadyTime[2]};
  co_await SkillTail(2);
}

Routine BossArcher::UltCor() {
  WindUp(WindUpAnimation);
  if (UltArrowReady) {
    UltArrowReady->transform.SetPosition(transform->position());
    UltArrowReady->SetActive(true);
  }
  co_await WaitForSeconds{SkillReadyTime[3]};
  Strike(RingAnimation);
  co_await WaitForSeconds{0.1f};
  SetAnimation(0);
  // The archer stands while its volleys curl out.
  co_await WaitForSeconds{SkillCooltime[3]};
  // Set here and not by SkillTail, which would return to Chase before the cool-down instead of
  // after it. No ready flag is needed, as CurSP governs this skill.
  status = Status::Chase;
}

void BossArcher::BossDeadChild() { StopAllCoroutines(); }

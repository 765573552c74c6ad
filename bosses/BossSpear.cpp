/*
 * Drives the spear boss's skills with markings built at set-up and reused. SetupSkills clones the
 * slash lanes and smash markings and arms them together with the whirlwind; SkillCor maps a skill
 * index to the routine that plays it. The smash routine lays no marking itself: SmashReadyStart
 * puts one down per call while the series plays.
 */
#include "bosses/BossSpear.h"

#include "bosses/skills/SlashDownAttack.h"
#include "bosses/skills/SmashReady.h"
#include "bosses/skills/WhirlWindReady.h"
#include "host/scene/GameObject.h"

// Five lanes make the step 90 / 4 = 22.5, so lane 0 gets -45, lane 2 gets 0 and lane 4 gets 45.
// SlashLanes must stay above 1, or this divides by zero.
float BossSpear::SlashOffset(int i) { return 90.0f / (SlashLanes - 1) * static_cast<float>(i) - 45.0f; }

// The smash is tested first, so it wins when both skills are unlocked.
int BossSpear::ChooseSkill() {
  if (IsSkillOK[1]) return Status::SmashDown;
  if (IsSkillOK[0]) return Status::SlashDown;
  return Status::Chase;
}

void BossSpear::SetupSkills() {
  SlashDownReady.clear();
  for (int i = 0; SlashDownParent && i < SlashLanes; ++i) {
    GameObject* lane = Instantiate(SlashDownReadyTemplate, &SlashDownParent->transform);
    lane->transform.localPosition = Vector3(0);
    lane->transform.localRotation = Math::Euler(0, SlashOffset(i), 0);
    Arm(lane, SkillReadyTime[0]);
    // Its wave's sparks are made now, not at the fight's first slash.
    auto* marking = lane->GetComponent<BossSkillReady>();
    if (auto* wave =
            marking && marking->AttackEffect ? marking->AttackEffect->GetComponent<SlashDownAttack>() : nullptr) {
      wave->MakeSparks();
      for (GameObject* piece : wave->ParticleAttack) OwnAttackPiece(piece);
      for (GameObject* piece : wave->ParticleReady) OwnAttackPiece(piece);
    }
    SlashDownReady.push_back(lane);
  }
  SmashDownReady.clear();
  SmashDownIndex = 0;
  for (int i = 0; SmashDownParent && i < Smashes; ++i) {
    GameObject* m = Instantiate(SmashDownReadyTemplate, &SmashDownParent->transform);
    m->transform.localPosition = Vector3(0);
    Arm(m, SkillReadyTime[1]);
    SmashDownReady.push_back(m);
  }
  // The `::` names the class, which the member of the same name hides here.
  if (auto* whirl = WhirlWindReady ? WhirlWindReady->GetComponent<::WhirlWindReady>() : nullptr) {
    whirl->_ani = _ani;
    Arm(WhirlWindReady, SkillReadyTime[2]);
    whirl->MakeSparks();
    for (GameObject* spark : whirl->AttackParticle) OwnAttackPiece(spark);
  }
}

Routine BossSpear::SkillCor(int k) {
  switch (k) {
    case 0: return SlashDownCor();
    case 1: return SmashDownCor();
    default: return WhirlWindCor();
  }
}

Routine BossSpear::SlashDownCor() {
  WindUp(WindUpAnimation);
  for (GameObject* lane : SlashDownReady) lane->SetActive(true);
  co_await WaitForSeconds{SkillReadyTime[0]};
  Strike(SlashAnimation);
  co_await WaitForSeconds{0.1f};
  co_await SkillTail(0);
}

Routine BossSpear::SmashDownCor() {
  SetAnimation(0);
  co_await NextFrame{};
  // The series' own animation lays the smashes at its hit frames.
  WindUp(SmashAnimation);
  co_await WaitForSeconds{SkillReadyTime[1] * 3};
  Strike(0);
  co_await SkillTail(1);
}

void BossSpear::SmashReadyStart() {
  // An empty list must stop here, as SmashReadyCor indexes it and takes a remainder by its size.
  if (IsBossDead() || SmashDownReady.empty()) return;
  StartCoroutine(SmashReadyCor());
}

Routine BossSpear::SmashReadyCor() {
  GameObject* m = SmashDownReady[static_cast<std::size_t>(SmashDownIndex)];
  m->transform.SetPosition(PlayerPosition());
  m->SetActive(true);
  // The markings are used in a ring: with six, index 5 is followed by 0, so a seventh smash takes
  // the first again.
  SmashDownIndex = (SmashDownIndex + 1) % static_cast<int>(SmashDownReady.size());
  co_await NextFrame{};
}

Routine BossSpear::WhirlWindCor() {
  SetAnimation(0);
  co_await NextFrame{};
  WindUp(WindUpAnimation);
  if (WhirlWindReady) WhirlWindReady->SetActive(true);
  co_await WaitForSeconds{SkillReadyTime[2]};
  // The marking set the spin as the whirlwind rose.
  Strike(SpinAnimation);
  co_await WaitForSeconds{3};
  SetAnimation(0);
  // Goes back to the chase directly instead of through SkillTail, so no cool-down follows.
  status = Status::Chase;
}

void BossSpear::BossDeadChild() { StopAllCoroutines(); }

#include "tests/battle/BossArena.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"

BossArena::BossArena(int stage) : b_(SavedProgress{stage}) {
  if (!b_.EnterBossStage() || !b_.gm().BossTemp) return;
  boss_ = b_.gm().BossTemp->GetComponent<BossKnight>();
}

PlayerMove& BossArena::hero() { return *PlayerMove::instance; }

void BossArena::OfferOnly(int k) {
  boss_->StopAllCoroutines();
  std::fill(boss_->IsSkillOK.begin(), boss_->IsSkillOK.end(), false);
  if (k >= 0 && k < 3) boss_->IsSkillOK[k] = true;
  boss_->CurSP = k == 3 ? boss_->MaxSP : 0;
  boss_->AttackBetweenTimer = 0;
  boss_->AttackBetweenTimertemp = 0;
  boss_->Speed = Vector3(0);
  boss_->status = BossMove::Chase;
}

void BossArena::PlaceHero(float dx, float dz, float health) {
  PlayerMove& h = hero();
  const Vector3 at = boss_->transform->position();
  h.transform->SetPosition(Vector3(at.x + dx, h.transform->position().y, at.z + dz));
  h.Speed = Vector3(0);
  if (h._rb) h._rb->velocity = Vector3(0);
  h.MaxHP = h.CurHP = health;
}

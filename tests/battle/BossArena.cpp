/*
 * Brings a chosen kind of boss into a real fight, then sets up single decisions for it. The
 * constructor must have succeeded, as ready() tells, before the other helpers are used, because
 * they reach through the boss pointer.
 */
#include "tests/battle/BossArena.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "content/bosses/BossTemplates.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/GameObject.h"
#include "player/PlayerMove.h"

BossArena::BossArena(int stage, int kind) : b_(SavedProgress{stage}) {
  std::vector<Prefab>& templates = b_.gm().BossTemplate;
  const Prefab wanted = BossTemplates().at(static_cast<std::size_t>(kind));
  // Every slot gets the wanted boss, so it appears whichever slot the stage picks.
  templates.assign(templates.size(), wanted);
  if (!b_.EnterBossStage() || !b_.gm().BossTemp) return;
  any_ = b_.gm().BossTemp->GetComponent<BossMove>();
  boss_ = b_.gm().BossTemp->GetComponent<BossKnight>();
}

PlayerMove& BossArena::hero() { return *PlayerMove::instance; }

void BossArena::OfferOnly(int k) {
  BossMove& b = *any_;
  // Stopped first, so no routine still running can unlock a skill after the flags are cleared.
  b.StopAllCoroutines();
  std::fill(b.IsSkillOK.begin(), b.IsSkillOK.end(), false);
  const int special = static_cast<int>(b.IsSkillOK.size()) - 1;
  if (k >= 0 && k < special) b.IsSkillOK[k] = true;
  // The last skill has no flag set for it: with four skills, k = 3 fills the bar and leaves all
  // flags false, while k = 1 opens flag 1 and empties the bar.
  b.CurSP = k == special ? b.MaxSP : 0;
  b.AttackBetweenTimer = 0;
  b.AttackBetweenTimertemp = 0;
  b.Speed = Vector3(0);
  b.status = BossMove::Chase;
}

void BossArena::PlaceHero(float dx, float dz, float health) {
  PlayerMove& h = hero();
  const Vector3 at = any_->transform->position();
  h.transform->SetPosition(Vector3(at.x + dx, h.transform->position().y, at.z + dz));
  h.Speed = Vector3(0);
  if (h._rb) h._rb->velocity = Vector3(0);
  // Both are set alike, so tests can read the damage taken as MaxHP - CurHP.
  h.MaxHP = h.CurHP = health;
}

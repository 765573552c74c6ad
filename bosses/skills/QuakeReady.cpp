/*
 * Records the shocks' places under the lane at hand-over, then replays them from those places in
 * order.
 */
#include "bosses/skills/QuakeReady.h"

#include "bosses/skills/QuakeAttack.h"
#include "host/scene/GameObject.h"

void QuakeReady::HandOver() {
  attackEffect_Ori_Pos.clear();
  for (GameObject* shock : Shocks) {
    if (auto* q = shock->GetComponent<QuakeAttack>()) q->damage = Damage;
    attackEffect_Ori_Pos.push_back(shock->transform.localPosition);
  }
}

Routine QuakeReady::DeActiveCor() {
  for (std::size_t i = 0; i < Shocks.size(); ++i) {
    Transform& shock = Shocks[i]->transform;
    Shocks[i]->SetActive(false);
    // Back under the lane at its recorded place, then out again: the shock takes the lane's
    // present heading but no longer moves with it.
    shock.SetParent(transform, false);
    shock.localPosition = attackEffect_Ori_Pos[i];
    shock.SetParent(nullptr, true);
    Shocks[i]->SetActive(true);
    co_await WaitForSeconds{0.1f};
  }
  gameObject->SetActive(false);
}

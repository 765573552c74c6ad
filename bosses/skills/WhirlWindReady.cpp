/*
 * Keeps a reusable pool of sparks and, on release, sends the whirlwind and the sparks off from the
 * marking's centre. HandOver sets the whirlwind's damage and fills the pool if set-up has not done
 * so.
 */
#include "bosses/skills/WhirlWindReady.h"

#include <glm/geometric.hpp>

#include "bosses/skills/WhirldWindAttack.h"
#include "bosses/skills/WhirldWindParticle.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"

void WhirlWindReady::MakeSparks() {
  // A filled pool is kept, so HandOver can call this each time without adding sparks.
  if (!AttackParticle.empty()) return;
  for (int i = 0; i < SparkCount; ++i) {
    GameObject* spark = Instantiate(AttackParticleTemplate, transform);
    spark->transform.localPosition = Vector3(0);
    spark->SetActive(false);
    AttackParticle.push_back(spark);
  }
}

void WhirlWindReady::HandOver() {
  if (auto* whirl = AttackEffect ? AttackEffect->GetComponent<WhirldWindAttack>() : nullptr) whirl->damage = Damage;
  MakeSparks();
}

void WhirlWindReady::Release() {
  const Vector3 centre = transform->position();
  if (AttackEffect) {
    AttackEffect->SetActive(false);
    if (_ani) _ani->SetInteger("animation", SpinAnimation);
    AttackEffect->transform.SetPosition(centre);
    AttackEffect->transform.SetParent(nullptr, true);
    AttackEffect->SetActive(true);
  }
  for (GameObject* spark : AttackParticle) {
    Vector3 u = Random::insideUnitSphere();
    u.y = 0;
    // An almost vertical pick flattens to nearly zero length and cannot be normalised, so it falls
    // back to +x.
    u = glm::length(u) > 1e-4f ? glm::normalize(u) : Vector3(1, 0, 0);
    spark->SetActive(false);
    spark->transform.SetPosition(centre + u * static_cast<float>(Random::Range(60, 100)));
    // Set before the spark is switched on, because its OnEnable flattens and normalises dir.
    if (auto* s = spark->GetComponent<WhirldWindParticle>()) s->dir = centre - spark->transform.position();
    spark->transform.SetParent(nullptr, true);
    spark->SetActive(true);
  }
}

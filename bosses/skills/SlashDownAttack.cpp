/*
 * Runs the slash wave along the floor and, at a wall, turns it into sparks. ParticleReady and
 * ParticleAttack are parallel lists: the mark and the spark at the same index belong together and
 * share one flight time. They are made once, given fresh times whenever the wave is enabled, and
 * sent out by Burst, after which the wave switches itself off.
 */
#include "bosses/skills/SlashDownAttack.h"

#include <glm/geometric.hpp>

#include "bosses/skills/SlashDownParticleAttack.h"
#include "bosses/skills/SlashDownParticleReady.h"
#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/time/Time.h"
#include "player/PlayerMove.h"

void SlashDownAttack::Awake() { MakeSparks(); }

void SlashDownAttack::MakeSparks() {
  // Both Awake and the boss's set-up may call this; the second call must not make a second set.
  if (!ParticleAttack.empty()) return;
  for (int k = 0; k < Sparks; ++k) {
    GameObject* mark =
        Instantiate(ParticleReadyTemplate, ParticleReadyParent ? &ParticleReadyParent->transform : nullptr);
    mark->SetActive(false);
    if (auto* m = mark->GetComponent<SlashDownParticleReady>()) m->Parent = ParticleReadyParent;
    GameObject* spark = Instantiate(ParticleTemplate, ParticleParent ? &ParticleParent->transform : nullptr);
    spark->SetActive(false);
    if (auto* s = spark->GetComponent<SlashDownParticleAttack>()) {
      s->Parent = ParticleParent;
      s->Damage = damage;
    }
    ParticleReady.push_back(mark);
    ParticleAttack.push_back(spark);
  }
}

void SlashDownAttack::OnEnable() {
  if (AttackEffect) AttackEffect->SetActive(false);
  // Clears away marks and sparks still out from the last burst, then draws one time for each pair,
  // say 2.3 s for both, so that a mark is full as its spark lands.
  for (int k = 0; k < static_cast<int>(ParticleAttack.size()); ++k) {
    GameObject* mark = ParticleReady[static_cast<std::size_t>(k)];
    GameObject* spark = ParticleAttack[static_cast<std::size_t>(k)];
    mark->SetActive(false);
    spark->SetActive(false);
    randTimer = Random::Range(1.0f, 3.0f);
    if (auto* m = mark->GetComponent<SlashDownParticleReady>()) m->AttackReadyTimer = randTimer;
    if (auto* s = spark->GetComponent<SlashDownParticleAttack>()) {
      s->randomTimer = randTimer;
      // Set again here because damage may have changed since the sparks were made.
      s->Damage = damage;
    }
  }
}

void SlashDownAttack::FixedUpdate() {
  Vector3 lane = transform->forward();
  lane.y = 0;
  if (glm::length(lane) < 1e-4f) return;
  transform->Translate(glm::normalize(lane) * (Speed * Time::deltaTime()), Space::World);
}

void SlashDownAttack::OnTriggerEnter(Collider& other) {
  // Burst switches the wave off, so a further touch reported after it must not burst the wave
  // again.
  if (!gameObject->activeInHierarchy()) return;
  if (other.gameObject->CompareTag("Player")) {
    ShowEffect();
    HurtPlayer(other, damage, gameObject);
    return;
  }
  if (other.gameObject->CompareTag("Wall")) Burst();
}

void SlashDownAttack::ShowEffect() {
  if (!AttackEffect) return;
  // Off and on again, so that the effect restarts even if it is still showing from an earlier
  // touch.
  AttackEffect->SetActive(false);
  AttackEffect->transform.SetPosition(transform->position());
  AttackEffect->transform.SetRotation(transform->rotation());
  AttackEffect->transform.SetParent(nullptr, true);
  AttackEffect->SetActive(true);
}

void SlashDownAttack::Burst() {
  ShowEffect();
  // Without a hero the sparks scatter round the wave itself. With the hero at x 10 and z 5, marks
  // fall between -10 and 30 in x and between -15 and 25 in z.
  const Vector3 hero = PlayerMove::instance ? PlayerMove::instance->transform->position() : transform->position();
  for (std::size_t k = 0; k < ParticleAttack.size(); ++k) {
    GameObject* mark = ParticleReady[k];
    // Laid at the boss's standing height, so that its pictures lie on the floor.
    mark->transform.SetPosition(
        Vector3(hero.x + Random::Range(-SparkReach, SparkReach), 1, hero.z + Random::Range(-SparkReach, SparkReach)));
    mark->transform.SetParent(nullptr, true);
    mark->SetActive(true);
    GameObject* spark = ParticleAttack[k];
    // The goal is the place just drawn for the mark, so the mark has to be laid first, and the
    // goal set before the spark is switched on.
    if (auto* s = spark->GetComponent<SlashDownParticleAttack>()) s->Goal_pos = mark->transform.position();
    spark->transform.SetParent(nullptr, true);
    // The sparks start from where the wave hit the wall, so this comes before the wave goes back
    // under its lane.
    spark->transform.SetPosition(transform->position());
    spark->SetActive(true);
  }
  if (Parent) transform->SetParent(&Parent->transform, true);
  gameObject->SetActive(false);
}

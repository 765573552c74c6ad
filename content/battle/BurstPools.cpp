/*
 * Fills the battle controller's two lists of ready-made bursts, so that none has to be built
 * during a fight. Each burst is one object that carries a particle system itself and has further
 * systems on its children, so a single switch on the parent starts all its layers together. The
 * parts differ in lifetime, and the longest one decides when a burst is free to be used again.
 */
#include "content/battle/BurstPools.h"

#include <string>

#include "battle/GameManager.h"
#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"

namespace {
// Enough that a burst never restarts while it still plays: a kill burst lasts 0.9 s and a hit burst 0.35 s,
// against a slash that reaches a handful of enemies at a time.
constexpr int kKillBursts = 8;
// Taken in turn, 16 bursts of at most 0.35 s cover about 45 hits a second, and the 8 kill bursts
// of 0.9 s nearly 9 kills a second. Longer lifetimes below call for larger pools.
constexpr int kHitBursts = 16;

GameObject* KillBurst(Transform* world, int index) {
  GameObject* burst = GameObject::Create("EnemyDeadEffect" + std::to_string(index), world);
  // The flash ring spreads on the floor under the enemy's body centre.
  GameObject* ringObj = GameObject::Create("Ring", &burst->transform);
  // The drop of 0.9 fits a burst placed at that height above the floor; enemies with a higher or
  // lower centre would need another value.
  ringObj->transform.localPosition = Vector3(0, -0.9f, 0);
  ParticleSystem* ring = AddOneShotBurst(ringObj, 1, {0.45f, 0.45f});
  // A point source without speed keeps the single ring in place, so its spreading comes from the
  // size change alone.
  ring->shape = ParticleShape::Point;
  ring->startSpeed = {0, 0};
  ring->startSize = {1.2f, 1.2f};
  ring->endSize = 4.5f;
  ring->startColor = ring->startColorAlt = Color(1, 0.85f, 0.55f, 1);
  ring->sprite = Sprite{SpriteShape::Ring};
  ring->renderMode = ParticleRenderMode::Horizontal;

  // The embers sit on the burst object itself, while ring and smoke need children of their own.
  ParticleSystem* embers = AddOneShotBurst(burst, 26, {0.45f, 0.9f});
  embers->shape = ParticleShape::Sphere;
  embers->radius = 0.4f;
  embers->startSpeed = {5, 11};
  embers->drag = 3;
  embers->gravity = 6;
  embers->startSize = {0.35f, 0.7f};
  embers->startRotation = {0, 360};
  embers->startColor = Color(1, 0.55f, 0.15f, 1);
  embers->startColorAlt = Color(1, 0.95f, 0.6f, 1);
  embers->endSize = 0.2f;
  embers->sprite = Sprite{SpriteShape::Spark};

  GameObject* smokeObj = GameObject::Create("Smoke", &burst->transform);
  ParticleSystem* smoke = AddOneShotBurst(smokeObj, 8, {0.6f, 0.9f});
  smoke->shape = ParticleShape::Sphere;
  smoke->radius = 0.5f;
  smoke->startSpeed = {0.8f, 2};
  // Slightly negative gravity lets the smoke drift up while the embers, with 6, fall back down.
  smoke->gravity = -1.5f;
  smoke->drag = 1.5f;
  smoke->startSize = {1, 1.6f};
  smoke->startColor = Color(0.32f, 0.3f, 0.34f, 0.7f);
  smoke->startColorAlt = Color(0.5f, 0.46f, 0.48f, 0.6f);
  smoke->endSize = 1.8f;
  // Added light can only brighten what is behind it, so dark grey smoke needs ordinary blending to
  // be seen as smoke.
  smoke->additive = false;
  burst->SetActive(false);
  return burst;
}

GameObject* HitBurst(Transform* world, int index) {
  GameObject* burst = GameObject::Create("EnemyHitEffect" + std::to_string(index), world);
  ParticleSystem* sparks = AddOneShotBurst(burst, 12, {0.2f, 0.35f});
  sparks->shape = ParticleShape::Sphere;
  sparks->radius = 0.3f;
  sparks->startSpeed = {6, 12};
  sparks->drag = 4;
  sparks->startSize = {0.25f, 0.5f};
  sparks->startRotation = {0, 360};
  sparks->startColor = Color(1, 1, 1, 1);
  sparks->startColorAlt = Color(1, 0.85f, 0.4f, 1);
  sparks->endSize = 0.3f;
  sparks->sprite = Sprite{SpriteShape::Spark};

  GameObject* flashObj = GameObject::Create("Flash", &burst->transform);
  // The flash is gone after 0.15 s, before the first sparks die at 0.2 s.
  ParticleSystem* flash = AddOneShotBurst(flashObj, 1, {0.15f, 0.15f});
  flash->shape = ParticleShape::Point;
  flash->startSpeed = {0, 0};
  flash->startSize = {2.2f, 2.2f};
  flash->endSize = 0.4f;
  flash->startColor = flash->startColorAlt = Color(1, 0.95f, 0.8f, 0.9f);
  burst->SetActive(false);
  return burst;
}
}  // namespace

// Appends to the lists without clearing them, so a second call on the same controller would add
// another full set.
void BuildBurstPools(Transform* world, GameManager& gm) {
  for (int i = 0; i < kKillBursts; ++i) gm.EnemyDeadEffect.push_back(KillBurst(world, i));
  for (int i = 0; i < kHitBursts; ++i) gm.EnemyHitEffect.push_back(HitBurst(world, i));
}

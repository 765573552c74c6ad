/*
 * Makes the spark spray shared by the saw and the crossbow's bolt; place, colours and count come
 * from the caller, while speed, drag and size are fixed here.
 */
#include "content/traps/TrapEffects.h"

#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"

GameObject* BuildSparkBurst(Transform* owner, const char* name, Vector3 at, Color hot, Color cool, int count) {
  GameObject* burst = GameObject::Create(name, owner);
  // The place is local to the owner, so a burst at a bolt's tip turns with the bolt.
  burst->transform.localPosition = at;
  ParticleSystem* sparks = AddOneShotBurst(burst, count, {0.2f, 0.4f});
  sparks->shape = ParticleShape::Circle;
  sparks->radius = 0.2f;
  sparks->startSpeed = {5, 10};
  sparks->drag = 4;
  sparks->gravity = 4;
  sparks->startSize = {0.25f, 0.5f};
  sparks->startRotation = {0, 360};
  sparks->startColor = hot;
  sparks->startColorAlt = cool;
  sparks->endSize = 0.2f;
  sparks->sprite = Sprite{SpriteShape::Spark};
  // It stays where it was shown while the trap moves on.
  sparks->simulationSpace = SimulationSpace::World;
  burst->SetActive(false);
  return burst;
}

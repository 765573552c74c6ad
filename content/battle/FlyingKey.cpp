#include "content/battle/FlyingKey.h"

#include "host/render/ParticleSystem.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Color kGold{1, 0.82f, 0.25f, 1};
// The flight lasts 1 s; the key shows a little longer so that it is still there when it arrives.
constexpr float kShown = 1.05f;

ParticleSystem* Single(GameObject* obj, Sprite sprite, float size, Color color) {
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = kShown;
  ps->rateOverTime = 0;
  ps->bursts = {ParticleBurst{0, 1}};
  ps->shape = ParticleShape::Point;
  ps->startSpeed = {0, 0};
  ps->startLifetime = {kShown, kShown};
  ps->startSize = {size, size};
  ps->startColor = ps->startColorAlt = color;
  ps->endSize = 0.6f;
  // Still whole when it lands; gone the moment it ends.
  ps->endColor = Color(1, 1, 1, 0.8f);
  ps->sprite = sprite;
  return ps;
}
}  // namespace

GameObject* BuildFlyingKey(Transform* world) {
  GameObject* key = GameObject::Create("KeyEffect", world);
  // Particles in local space ride with the flying object.
  Single(GameObject::Create("Glow", &key->transform), Sprite{SpriteShape::Glow}, 3.4f, Color(1, 0.7f, 0.2f, 0.5f));
  ParticleSystem* picture = Single(key, Sprite{SpriteShape::Key}, 2.5f, kGold);
  picture->additive = false;

  GameObject* trailObj = GameObject::Create("Sparkles", &key->transform);
  auto* trail = trailObj->AddComponent<ParticleSystem>();
  trail->loop = false;
  trail->duration = 1;
  trail->rateOverTime = 45;
  trail->simulationSpace = SimulationSpace::World;
  trail->shape = ParticleShape::Sphere;
  trail->radius = 0.3f;
  trail->startSpeed = {0.2f, 0.8f};
  trail->startLifetime = {0.3f, 0.6f};
  trail->startSize = {0.2f, 0.45f};
  trail->startColor = kGold;
  trail->startColorAlt = Color::White();
  trail->endSize = 0.2f;
  trail->sprite = Sprite{SpriteShape::Spark};
  // The pop where it arrives.
  trail->bursts = {ParticleBurst{0.98f, 14}};
  key->SetActive(false);
  return key;
}

#include "content/hero/HeroEffects.h"

#include <string>
#include <vector>

#include "content/hero/FlashFade.h"
#include "content/hero/HeroParts.h"
#include "content/hero/TargetMarker.h"
#include "host/physics/BoxCollider.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"
#include "player/MaxSwordEffect.h"
#include "player/PlayerMove.h"
#include "player/SwordEffect.h"

namespace {
// Flat shapes lie on the ground with this turn (their local +y then points along the parent's forward).
constexpr Vector3 kFlat{90, 0, 0};
// Just above the floor under the hero, whose origin stands one unit up.
constexpr float kFeet = -0.95f;
// The slash reaches a little beyond the sword, in the slash's own units (the disc of a sector is 1 across).
constexpr float kSlashReach = 1.6f;
// The slash sweeps at knee height, below the hero's chest as the camera sees it (local +z points down).
constexpr float kSlashDrop = 0.15f;

ParticleSystem* Burst(GameObject* obj, Color from, Color to, int count, float speed, float size, float life) {
  auto* ps = obj->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = life;
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->shape = ParticleShape::Sphere;
  ps->radius = 0.3f;
  ps->startSpeed = {speed * 0.5f, speed};
  ps->startSize = {size * 0.6f, size};
  ps->startLifetime = {life * 0.6f, life};
  ps->startColor = from;
  ps->startColorAlt = to;
  ps->drag = 2.5f;
  ps->endSize = 0.2f;
  return ps;
}

GameObject* WorldBurst(Transform* world, const char* name, Color from, Color to, int count, float speed, float size) {
  GameObject* obj = GameObject::Create(name, world);
  Burst(obj, from, to, count, speed, size, 0.6f);
  return Off(obj);
}

// A ring of hit sparks under owner, each a burst left in the world where it was played.
std::vector<GameObject*> SparkRing(Transform* owner, int count, Color from, Color to) {
  std::vector<GameObject*> ring;
  for (int i = 0; i < count; ++i) {
    GameObject* spark = GameObject::Create("SwordHitEffect" + std::to_string(i), owner);
    ParticleSystem* ps = Burst(spark, from, to, 20, 14, 1.1f, 0.35f);
    ps->sprite = Sprite{SpriteShape::Spark};
    ps->startRotation = {0, 360};
    ps->simulationSpace = SimulationSpace::World;
    ring.push_back(Off(spark));
  }
  return ring;
}

// A ring of light that opens on the floor.
GameObject* HitFlash(Transform* owner, Color color, float size) {
  GameObject* flash = GameObject::Create("HitEffect", owner);
  ParticleSystem* ps = Burst(flash, color, color, 1, 0, size, 0.25f);
  ps->shape = ParticleShape::Point;
  ps->startSize = {size, size};
  ps->startLifetime = {0.25f, 0.25f};
  ps->endSize = 2.2f;
  ps->sprite = Sprite{SpriteShape::Ring};
  ps->renderMode = ParticleRenderMode::Horizontal;
  ps->simulationSpace = SimulationSpace::World;
  return Off(flash);
}

// The slash: local -x is the hero's facing once turned by the hero's yaw + 180 (see the swing). Its volume,
// switched on by the swing, covers the crescent in front of the hero.
GameObject* BuildSlash(Transform* world) {
  GameObject* slash = GameObject::Create("SwordEffect", world);
  slash->transform.localRotation = Math::Euler(kFlat);
  slash->transform.localScale = Vector3(3.5f);
  MeshRenderer* blade =
      AddPart(&slash->transform, "Slash", Mesh::Sector(170, 0.3f),
              {{0, 0, kSlashDrop}, {0, 0, 90}, Vector3(kSlashReach)}, Glow({0.75f, 0.92f, 1, 0.75f}, "Slash"));
  auto* fade = slash->AddComponent<FlashFade>();
  fade->target = blade;
  fade->alpha = 0.75f;
  fade->time = 0.25f;
  auto* volume = slash->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  volume->center = {-kSlashReach / 4, 0, 0};
  volume->size = {kSlashReach / 2, kSlashReach, 0.3f};
  volume->SetEnabled(false);
  auto* sword = slash->AddComponent<SwordEffect>();
  sword->SwordHitEffect = SparkRing(&slash->transform, 4, {1, 1, 0.85f, 1}, {0.6f, 0.9f, 1, 1});
  sword->HitEffect = HitFlash(&slash->transform, {0.8f, 0.95f, 1, 0.8f}, 2.5f);
  return Off(slash);
}

// A wave: its crescent bulges along local -y, which is the hero's facing once turned by the hero's yaw - 90,
// and its volume covers the crescent.
GameObject* BuildWave(Transform* world, const char* name, float size, float arc, Color color, Color sparks) {
  GameObject* wave = GameObject::Create(name, world);
  wave->transform.localRotation = Math::Euler(kFlat);
  wave->transform.localScale = Vector3(size);
  MeshRenderer* sprite =
      AddPart(&wave->transform, "Wave", Mesh::Sector(arc, 0.34f), {{}, {0, 0, 180}, {1, 1, 1}}, Tinted(color, name));
  auto* volume = wave->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  volume->center = {0, -0.34f, 0};
  volume->size = {0.95f, 0.4f, 0.3f};
  auto* fx = wave->AddComponent<MaxSwordEffect>();
  fx->_sprite = sprite;
  fx->SwordHitEffect = SparkRing(&wave->transform, 6, sparks, color);
  fx->HitEffect = HitFlash(&wave->transform, sparks, 3);
  return Off(wave);
}

GameObject* Aura(Transform* hero, const char* name, float size, Color ring, Color sparks, float rise) {
  GameObject* aura = GameObject::Create(name, hero);
  aura->transform.localPosition = {0, kFeet, 0};
  AddPart(&aura->transform, "Ring", Mesh::Ring(0.38f), {{0, 0.02f, 0}, kFlat, Vector3(size)}, Tinted(ring, name));
  auto* ps = aura->AddComponent<ParticleSystem>();
  ps->shape = ParticleShape::Circle;
  ps->radius = size * 0.45f;
  ps->rateOverTime = 18 * size;
  ps->startSpeed = {0.1f, 0.3f};
  ps->gravity = -rise;
  ps->startSize = {0.2f, 0.4f};
  ps->startLifetime = {0.5f, 0.8f};
  ps->startColor = sparks;
  ps->startColorAlt = ring;
  ps->simulationSpace = SimulationSpace::World;
  return Off(aura);
}
}  // namespace

void BuildHeroEffects(Transform* world, Transform* hero, PlayerMove& fx) {
  fx.SwordEffect = BuildSlash(world);
  // Partial waves are live the moment they leave; the full wave's volume waits for the release.
  fx.MaxSwordEffect = BuildWave(world, "MaxSwordEffect", 5, 130, {0.3f, 0.78f, 1, 0.85f}, {0.75f, 0.95f, 1, 1});
  fx.MaxSwordEffect2 = BuildWave(world, "MaxSwordEffect2", 8, 150, {1, 0.66f, 0.1f, 0.92f}, {1, 0.95f, 0.6f, 1});

  fx.MaxSwordChargeEffect =
      WorldBurst(world, "MaxSwordChargeEffect", {1, 0.9f, 0.4f, 1}, {1, 0.6f, 0.1f, 1}, 40, 9, 0.8f);
  fx.ChargeEffect = Aura(hero, "ChargeEffect", 2.2f, {0.15f, 0.65f, 1, 0.75f}, {0.7f, 0.95f, 1, 1}, 3);
  fx.ChargeEffect1 = Aura(hero, "ChargeEffect1", 2.8f, {0.6f, 0.2f, 1, 0.8f}, {0.9f, 0.7f, 1, 1}, 4);
  fx.ChargeEffect2 = Aura(hero, "ChargeEffect2", 3.4f, {1, 0.6f, 0.05f, 0.85f}, {1, 0.95f, 0.6f, 1}, 6);
  fx.GetHitEffect = WorldBurst(world, "GetHitEffect", {1, 0.25f, 0.2f, 1}, {1, 0.8f, 0.3f, 1}, 24, 7, 0.6f);
  fx.buffShieldCrashEffect = WorldBurst(world, "buffShieldCrashEffect", {0.4f, 0.9f, 1, 1}, {1, 1, 1, 1}, 30, 6, 0.5f);

  // An arrow on the ground ahead of the hero; the hero faces its local +x.
  fx.DirArror = GameObject::Create("DirArror", hero);
  fx.DirArror->transform.localPosition = {2.1f, kFeet + 0.03f, 0};
  fx.DirArror->transform.localRotation = Math::Euler(90, 90, 0);
  auto* arrow = fx.DirArror->AddComponent<SpriteRenderer>();
  arrow->sprite = Sprite{SpriteShape::Arrow};
  arrow->color = {1, 1, 1, 0.75f};
  arrow->size = {1.3f, 1.3f};
  Off(fx.DirArror);

  // An arrow over the locked-on enemy, pointing down at it. A solid shape up there read as one more thing in
  // the arena (a red cube wearing the enemy's health bar), so the marker is a flat sign facing the camera.
  fx.Pointer = GameObject::Create("Pointer", world);
  GameObject* sign = GameObject::Create("Arrow", &fx.Pointer->transform);
  auto* picture = sign->AddComponent<SpriteRenderer>();
  picture->sprite = Sprite{SpriteShape::Arrow};
  picture->color = {1, 0.25f, 0.25f, 0.95f};
  picture->size = {1.3f, 1.3f};
  sign->AddComponent<TargetMarker>();
  Off(fx.Pointer);

  fx.LaserTrail = GameObject::Create("LaserTrail", hero);
  fx.LaserTrail->transform.localPosition = {0, 0.2f, 0};
  auto* trail = fx.LaserTrail->AddComponent<TrailRenderer>();
  trail->time = 0.35f;
  trail->startWidth = 0.9f;
  trail->startColor = {1, 0.85f, 0.35f, 1};
  trail->endColor = {1, 0.5f, 0.1f, 0};
  Off(fx.LaserTrail);

  fx.deadEffect = GameObject::Create("deadEffect", hero);
  Burst(fx.deadEffect, {0.25f, 0.1f, 0.35f, 1}, {0.05f, 0.05f, 0.08f, 1}, 50, 5, 1.1f, 1.2f)->additive = false;
  Off(fx.deadEffect);
}

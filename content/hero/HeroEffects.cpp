#include "content/hero/HeroEffects.h"

#include <string>

#include "content/hero/HeroParts.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

namespace {
// Flat shapes lie on the ground with this turn (their local +y then points along the parent's forward).
constexpr Vector3 kFlat{90, 0, 0};
// Just above the floor under the hero, whose origin stands one unit up.
constexpr float kFeet = -0.95f;

GameObject* Off(GameObject* obj) {
  obj->SetActive(false);
  return obj;
}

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

GameObject* WorldBurst(Transform* world, const char* name, Color from, Color to, int count, float speed,
                       float size) {
  GameObject* obj = GameObject::Create(name, world);
  Burst(obj, from, to, count, speed, size, 0.6f);
  return Off(obj);
}

// A crescent lying on the ground whose bulge points along the owner's travel, given as a turn in its plane.
void Crescent(Transform* owner, const char* name, float arc, float inner, float bulgeTurn, Color color) {
  AddPart(owner, name, Mesh::Sector(arc, inner), {{}, {0, 0, bulgeTurn}, {1, 1, 1}}, Glow(color, name));
}

GameObject* Aura(Transform* hero, const char* name, float size, Color ring, Color sparks, float rise) {
  GameObject* aura = GameObject::Create(name, hero);
  aura->transform.localPosition = {0, kFeet, 0};
  AddPart(&aura->transform, "Ring", Mesh::Ring(0.38f), {{0, 0.02f, 0}, kFlat, Vector3(size)}, Glow(ring, name));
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

HeroEffects BuildHeroEffects(Transform* world, Transform* hero) {
  HeroEffects fx;
  // The slash: local -x is the hero's facing once turned by the hero's yaw + 180 (see the swing).
  fx.SwordEffect = GameObject::Create("SwordEffect", world);
  fx.SwordEffect->transform.localRotation = Math::Euler(kFlat);
  fx.SwordEffect->transform.localScale = Vector3(3.5f);
  Crescent(&fx.SwordEffect->transform, "Slash", 170, 0.3f, 90, {0.75f, 0.92f, 1, 0.85f});
  Off(fx.SwordEffect);

  // The waves fly along the facing, which is their local -y once turned by the hero's yaw - 90.
  fx.MaxSwordEffect = GameObject::Create("MaxSwordEffect", world);
  fx.MaxSwordEffect->transform.localRotation = Math::Euler(kFlat);
  fx.MaxSwordEffect->transform.localScale = Vector3(5);
  Crescent(&fx.MaxSwordEffect->transform, "Wave", 130, 0.36f, 180, {0.4f, 0.85f, 1, 0.9f});
  Off(fx.MaxSwordEffect);
  fx.MaxSwordEffect2 = GameObject::Create("MaxSwordEffect2", world);
  fx.MaxSwordEffect2->transform.localRotation = Math::Euler(kFlat);
  fx.MaxSwordEffect2->transform.localScale = Vector3(8);
  Crescent(&fx.MaxSwordEffect2->transform, "Wave", 140, 0.32f, 180, {1, 0.8f, 0.3f, 0.95f});
  Crescent(&fx.MaxSwordEffect2->transform, "Core", 100, 0.42f, 180, {1, 1, 0.85f, 0.8f});
  Off(fx.MaxSwordEffect2);

  fx.MaxSwordChargeEffect = WorldBurst(world, "MaxSwordChargeEffect", {1, 0.9f, 0.4f, 1}, {1, 0.6f, 0.1f, 1}, 40, 9,
                                       0.8f);
  fx.ChargeEffect = Aura(hero, "ChargeEffect", 2.2f, {0.3f, 0.75f, 1, 0.7f}, {0.7f, 0.95f, 1, 1}, 3);
  fx.ChargeEffect1 = Aura(hero, "ChargeEffect1", 2.8f, {0.7f, 0.35f, 1, 0.75f}, {0.9f, 0.7f, 1, 1}, 4);
  fx.ChargeEffect2 = Aura(hero, "ChargeEffect2", 3.4f, {1, 0.75f, 0.2f, 0.85f}, {1, 0.95f, 0.6f, 1}, 6);
  fx.GetHitEffect = WorldBurst(world, "GetHitEffect", {1, 0.25f, 0.2f, 1}, {1, 0.8f, 0.3f, 1}, 24, 7, 0.6f);
  fx.buffShieldCrashEffect =
      WorldBurst(world, "buffShieldCrashEffect", {0.4f, 0.9f, 1, 1}, {1, 1, 1, 1}, 30, 6, 0.5f);

  // An arrow on the ground ahead of the hero; the hero faces its local +x.
  fx.DirArror = GameObject::Create("DirArror", hero);
  fx.DirArror->transform.localPosition = {2.1f, kFeet + 0.03f, 0};
  fx.DirArror->transform.localRotation = Math::Euler(90, 90, 0);
  auto* arrow = fx.DirArror->AddComponent<SpriteRenderer>();
  arrow->sprite = Sprite{SpriteShape::Arrow};
  arrow->color = {1, 1, 1, 0.75f};
  arrow->size = {1.3f, 1.3f};
  Off(fx.DirArror);

  // A red gem over the locked-on enemy; a turned cube reads as a gem from every side.
  fx.Pointer = GameObject::Create("Pointer", world);
  AddPart(&fx.Pointer->transform, "Gem", Mesh::Primitive(PrimitiveType::Box), {{}, {45, 0, 45}, Vector3(0.6f)},
          Material::Make(Material::Shader::Unlit, {1, 0.2f, 0.25f, 1}, "PointerGem"));
  AddPart(&fx.Pointer->transform, "Halo", Mesh::Ring(0.3f), {{0, -0.5f, 0}, kFlat, Vector3(1.1f)},
          Glow({1, 0.3f, 0.3f, 0.7f}, "PointerHalo"));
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
  return fx;
}

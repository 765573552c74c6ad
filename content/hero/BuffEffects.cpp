/*
 * Assembles the objects behind the buffs and stores them in the fields of the GameManager it is
 * given. BuildBuffEffects runs one builder per group and is the entry point for the rest. The
 * shield and blade rings are created without a parent, the auras hang under the hero, and the
 * bolt, its sparks and the dragons go under the world root. Slots in buffShield are filled by
 * index, while blades and dragons are appended, so the manager's containers must arrive in the
 * right state.
 */
#include "content/hero/BuffEffects.h"

#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "content/hero/DragonModel.h"
#include "content/hero/HeroParts.h"
#include "host/physics/SphereCollider.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"
#include "player/BuffShield.h"
#include "player/CTRWeapon.h"
#include "player/CTRWeaponMove.h"
#include "player/ElectricBuff.h"

namespace {
// Also sizes kTurns in BuildBladeRing. Raising it without adding angles there leaves the new
// entries at 0, which puts the extra blades on top of the first.
constexpr int kBlades = 4;
constexpr float kBladeRadius = 2.6f;
constexpr float kOrbRadius = 1.7f;
// Tips a shape drawn in its own xy plane over so that it lies level, as the shield halos do.
constexpr Vector3 kFlat{90, 0, 0};
// The hero's origin stands one unit above the floor.
constexpr float kFeet = -0.95f;

constexpr Color kShieldBlue{0.35f, 0.85f, 1, 0.55f};
constexpr Color kBladeSteel{0.85f, 0.88f, 0.95f, 1};
// Shared by the glint on the blade, the start of its trail and one end of its spark colours, so a
// change here shows in all three.
constexpr Color kBladeEdge{1, 0.55f, 0.1f, 0.9f};
constexpr Color kBoltCore{1, 1, 0.8f, 1};
constexpr Color kBoltBlue{0.35f, 0.45f, 1, 0.6f};
constexpr Color kRage{1, 0.2f, 0.1f, 0.8f};

// A one-shot spark burst left in the world where it is played.
GameObject* Sparks(Transform* parent, const std::string& name, Color from, Color to, int count, float size) {
  GameObject* obj = GameObject::Create(name, parent);
  ParticleSystem* ps = AddOneShotBurst(obj, count, {0.2f, 0.45f});
  ps->shape = ParticleShape::Sphere;
  ps->radius = 0.3f;
  ps->startSpeed = {4, 9};
  ps->drag = 3;
  // The size argument is the upper limit: 0.8 for the blades gives sparks from 0.4 to 0.8, and 1.2
  // for the bolt gives 0.6 to 1.2.
  ps->startSize = {size * 0.5f, size};
  ps->startColor = from;
  ps->startColorAlt = to;
  ps->endSize = 0.2f;
  ps->sprite = Sprite{SpriteShape::Spark};
  ps->startRotation = {0, 360};
  ps->simulationSpace = SimulationSpace::World;
  return Off(obj);
}

// A steady stream of particles about the hero, for the buffs that show on the hero itself.
GameObject* HeroAura(Transform* hero, const char* name, Color from, Color to, float rise, SpriteShape shape) {
  GameObject* aura = GameObject::Create(name, hero);
  // With the origin one unit up, -0.95 leaves the emitting circle 0.05 above the floor.
  aura->transform.localPosition = {0, kFeet, 0};
  auto* ps = aura->AddComponent<ParticleSystem>();
  ps->shape = ParticleShape::Circle;
  ps->radius = 0.8f;
  // At 30 a second and a mean life of 0.55 seconds, about 16 particles are alive at once.
  ps->rateOverTime = 30;
  ps->startSpeed = {0.2f, 0.6f};
  // A positive rise turns into negative gravity and lifts the particles. The damage glow passes 3
  // and climbs; the lightning aura passes -2, which gives a gravity of 2, so its sparks fall.
  ps->gravity = -rise;
  ps->startSize = {0.25f, 0.55f};
  ps->startLifetime = {0.4f, 0.7f};
  ps->startColor = from;
  ps->startColorAlt = to;
  ps->sprite = Sprite{shape};
  ps->startRotation = {0, 360};
  ps->simulationSpace = SimulationSpace::World;
  return Off(aura);
}

// Only the orbs go through Off. The ring holding the BuffShield component does not, so single orbs
// can be switched without touching the component that sits above them.
void BuildShieldRing(GameManager& gm) {
  GameObject* ring = GameObject::Create("BuffShield");
  ring->AddComponent<BuffShield>();
  // The manager's container decides how many orbs exist and must have its size before this runs.
  // If it is empty the loop is skipped, so the division by its size below never sees zero.
  for (std::size_t i = 0; i < gm.buffShield.size(); ++i) {
    GameObject* orb = GameObject::Create("buffShield" + std::to_string(i), &ring->transform);
    // Spreads the orbs evenly whatever their number: with four slots they stand at 0, 90, 180 and
    // 270 degrees, each kOrbRadius from the centre.
    const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(gm.buffShield.size());
    orb->transform.localPosition = Math::Euler(0, turn, 0) * Vector3(0, 0, kOrbRadius);
    AddPart(&orb->transform, "Orb", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(0.8f)},
            Tinted(kShieldBlue, "ShieldOrb"));
    AddPart(&orb->transform, "Core", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(0.4f)},
            Material::Make(Material::Shader::Unlit, {0.2f, 0.65f, 1, 1}, "ShieldCore"));
    AddPart(&orb->transform, "Halo", Mesh::Ring(0.75f), {{0, 0, 0}, kFlat, Vector3(1.2f)},
            Tinted({0.1f, 0.5f, 1, 0.8f}, "ShieldHalo"));
    gm.buffShield[i] = Off(orb);
  }
}

// Appends the blades in the order of kTurns, so the first two entries of buffSword are an opposite
// pair as long as the vector was empty before.
void BuildBladeRing(GameManager& gm) {
  GameObject* ring = GameObject::Create("CTRWeaponMove");
  // Forward straight up: the spin about forward sweeps the blades over the floor.
  ring->transform.localRotation = Math::Euler(-90, 0, 0);
  ring->AddComponent<CTRWeaponMove>();
  for (int i = 0; i < kBlades; ++i) {
    // Opposite blades first, so that two blades balance the ring.
    static constexpr float kTurns[kBlades] = {0, 180, 90, 270};
    // The pivot stays at the ring's centre and only turns; the edge, pushed out along its x, is
    // carried round with it. Blade 1, turned by 180, therefore ends up at x = -2.6.
    GameObject* blade = AddPivot(&ring->transform, "buffSword" + std::to_string(i), {}, {0, 0, kTurns[i]});
    GameObject* edge = AddPivot(&blade->transform, "Edge", {kBladeRadius, 0, 0});
    AddPart(&edge->transform, "Steel", Mesh::Primitive(PrimitiveType::Box), {{}, {0, 0, 0}, {1.5f, 0.32f, 0.08f}},
            Lit(kBladeSteel, "BladeSteel"));
    AddPart(&edge->transform, "Glint", Mesh::Primitive(PrimitiveType::Box), {{0, 0.2f, 0}, {}, {1.5f, 0.08f, 0.1f}},
            Glow(kBladeEdge, "BladeGlint"));
    auto* trail = edge->AddComponent<TrailRenderer>();
    trail->time = 0.12f;
    trail->startWidth = 0.45f;
    trail->startColor = kBladeEdge;
    trail->endColor = {1, 0.4f, 0.05f, 0};
    auto* volume = edge->AddComponent<SphereCollider>();
    volume->isTrigger = true;
    // Centred 2.6 out, the trigger covers distances from 1.8 to 3.4 along the blade's arm.
    volume->radius = 0.8f;
    auto* weapon = edge->AddComponent<CTRWeapon>();
    weapon->HitEffect = Sparks(&edge->transform, "HitEffect", {1, 0.85f, 0.4f, 1}, kBladeEdge, 14, 0.8f);
    gm.buffSword.push_back(Off(blade));
  }
}

// The two halves live apart: the aura follows the hero as its child, while the bolt must travel on
// its own and so hangs under the world root.
void BuildLightning(Transform* world, GameObject* hero, GameManager& gm) {
  gm.electricEffect = HeroAura(&hero->transform, "electricEffect", kBoltCore, kBoltBlue, -2, SpriteShape::Spark);

  GameObject* bolt = GameObject::Create("electricHitEffect", world);
  AddPart(&bolt->transform, "Core", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(0.6f)},
          Material::Make(Material::Shader::Unlit, kBoltCore, "BoltCore"));
  AddPart(&bolt->transform, "Halo", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(1.2f)},
          Tinted(kBoltBlue, "BoltHalo"));
  auto* crackle = bolt->AddComponent<ParticleSystem>();
  crackle->shape = ParticleShape::Sphere;
  crackle->radius = 0.4f;
  // With lives of 0.1 to 0.2 seconds even this rate keeps only about nine sparks alive, which
  // makes them flicker close to the bolt.
  crackle->rateOverTime = 60;
  crackle->startSpeed = {1, 3};
  crackle->startSize = {0.3f, 0.6f};
  crackle->startLifetime = {0.1f, 0.2f};
  crackle->startColor = kBoltCore;
  crackle->startColorAlt = kBoltBlue;
  crackle->sprite = Sprite{SpriteShape::Spark};
  crackle->startRotation = {0, 360};
  crackle->simulationSpace = SimulationSpace::World;
  auto* trail = bolt->AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->startWidth = 0.6f;
  trail->additive = false;
  trail->startColor = {1, 0.95f, 0.3f, 1};
  trail->endColor = {0.45f, 0.3f, 1, 0};
  auto* volume = bolt->AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = 0.7f;
  auto* buff = bolt->AddComponent<ElectricBuff>();
  // Placed under the world root, not under the bolt, so that the bolt's flight does not drag the
  // spark object along.
  buff->HitEffect = Sparks(world, "ElectricSpark", kBoltCore, kBoltBlue, 18, 1.2f);
  gm.electricHitEffect = Off(bolt);
}
}  // namespace

// Meant for one call per manager. A second call would append four more blades and four more
// dragons, while the shield slots and the single-object fields would be overwritten and lose track
// of the first set.
void BuildBuffEffects(Transform* world, GameObject* hero, GameManager& gm) {
  // Hooks run once the whole set is wired, so every companion wakes with its pieces.
  const BuildScope scope;
  BuildShieldRing(gm);
  BuildBladeRing(gm);
  BuildLightning(world, hero, gm);
  gm.buffDamage = HeroAura(&hero->transform, "buffDamage", kRage, {1, 0.6f, 0.1f, 0.7f}, 3, SpriteShape::Glow);
  // The slot doubles as the position in dragonEffect, provided the vector starts empty.
  for (int slot = 0; slot < 4; ++slot) gm.dragonEffect.push_back(BuildDragon(world, slot));
}

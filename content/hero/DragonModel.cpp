/*
 * Builds a dragon from primitive shapes and wires its attack. The root carries the draonEffect
 * component and the missiles; a scaled-down Body child carries the shapes, the Animator and the
 * DragonPose. The breath clip calls Attack on the companion through an event, and DragonPose reads
 * the same Animator to move the head in time with it. BuildDragon opens no BuildScope of its own,
 * so the caller's scope has to hold the hooks back until the references are set.
 */
#include "content/hero/DragonModel.h"

#include <string>
#include <utility>

#include "content/hero/DragonPose.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"
#include "player/dragonMissile.h"
#include "player/draonEffect.h"

namespace {
constexpr int kMissiles = 3;
// The breath fires at its middle, about once a second while enemies live.
constexpr float kBreathLength = 1.1f;

// One colour set per dragon: scales for torso, tail, skull and wing bones, wings for the
// membranes, and missile for the fireball with its glow, trail and blast.
struct DragonLook {
  Color scales, wings, missile;
};
constexpr DragonLook kLooks[] = {
    {{0.15f, 0.7f, 0.35f, 1}, {0.55f, 0.35f, 0.1f, 1}, {1, 0.45f, 0.1f, 1}},
    {{0.1f, 0.55f, 0.75f, 1}, {0.1f, 0.25f, 0.5f, 1}, {0.3f, 0.8f, 1, 1}},
    {{0.5f, 0.2f, 0.7f, 1}, {0.3f, 0.1f, 0.35f, 1}, {0.9f, 0.35f, 1, 1}},
    {{0.75f, 0.12f, 0.12f, 1}, {0.35f, 0.08f, 0.05f, 1}, {1, 0.8f, 0.2f, 1}},
};

GameObject* Wing(Transform* body, const char* name, float side, const DragonLook& look) {
  // DragonPose overwrites this pivot's rotation on each update to beat the wing, so the sweep
  // angle has to sit on the parts below it. A side of -1 or 1 mirrors both the x offsets and the
  // yaw.
  GameObject* root = AddPivot(body, name, {0.3f * side, 0.3f, -0.1f});
  // Swept back from the shoulder, with a bony leading edge in the body's colour.
  AddPart(&root->transform, "Membrane", Mesh::Primitive(PrimitiveType::Box),
          {{0.55f * side, 0, -0.15f}, {0, -25 * side, 0}, {1.1f, 0.04f, 0.5f}}, Lit(look.wings, "DragonWing"));
  AddPart(&root->transform, "Bone", Mesh::Primitive(PrimitiveType::Capsule),
          {{0.55f * side, 0.03f, 0.08f}, {0, -25 * side, 90}, {0.1f, 0.6f, 0.1f}}, Lit(look.scales, "DragonScales"));
  return root;
}

// Builds one missile complete with its flight component, trail and blast, and returns it switched
// off. Slot and index go into the name, so missiles of different dragons can be told apart.
GameObject* BuildMissile(Transform* dragon, int slot, int i, const DragonLook& look) {
  GameObject* missile = GameObject::Create("Missile" + std::to_string(slot) + "_" + std::to_string(i), dragon);
  // Triggers meet walls only on a body; a kinematic one follows the flight.
  missile->AddComponent<Rigidbody>()->isKinematic = true;
  auto* volume = missile->AddComponent<SphereCollider>();
  volume->isTrigger = true;
  // Wider than one step's flight, so a missile never slips past what it chases.
  volume->radius = 0.6f;
  AddPart(&missile->transform, "Fireball", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(0.5f)},
          Material::Make(Material::Shader::Unlit, look.missile, "DragonFireball"));
  AddPart(&missile->transform, "Glow", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, Vector3(1)},
          Glow({look.missile.r, look.missile.g, look.missile.b, 0.5f}, "DragonFireGlow"));
  auto* fly = missile->AddComponent<dragonMissile>();

  // The trail gets a child object of its own, because dragonMissile takes its trails as objects
  // and can then handle them apart from the fireball.
  GameObject* trailObj = GameObject::Create("Trail", &missile->transform);
  auto* trail = trailObj->AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->startWidth = 0.45f;
  trail->startColor = look.missile;
  trail->endColor = {1, 0.95f, 0.6f, 0};
  fly->Trail.push_back(trailObj);

  GameObject* blast = GameObject::Create("effect", &missile->transform);
  ParticleSystem* ps = AddOneShotBurst(blast, 26, {0.25f, 0.5f});
  ps->shape = ParticleShape::Sphere;
  ps->radius = 0.3f;
  ps->startSpeed = {3, 8};
  ps->drag = 3;
  ps->startSize = {0.5f, 1.1f};
  ps->startColor = look.missile;
  ps->startColorAlt = {1, 0.95f, 0.6f, 1};
  ps->endSize = 0.3f;
  ps->simulationSpace = SimulationSpace::World;
  // Switched off separately from the missile: otherwise the blast would come on together with the
  // missile at launch.
  blast->SetActive(false);
  fly->effect = blast;

  missile->SetActive(false);
  return missile;
}
}  // namespace

GameObject* BuildDragon(Transform* world, int slot) {
  // The remainder keeps the index inside the table, so slot 4 would reuse the look of slot 0.
  const DragonLook& look = kLooks[slot % std::size(kLooks)];
  GameObject* dragon = GameObject::Create("dragonEffect" + std::to_string(slot), world);
  GameObject* body = AddPivot(&dragon->transform, "Body", {});
  // The scale sits on the body, not on the root, so it shrinks the shapes but leaves the missiles
  // alone. Under the body, a missile's trigger radius of 0.6 would come down to 0.48.
  body->transform.localScale = Vector3(0.8f);
  AddPart(&body->transform, "Torso", Mesh::Primitive(PrimitiveType::Capsule), {{}, {90, 0, 0}, {0.6f, 0.75f, 0.6f}},
          Lit(look.scales, "DragonScales"));
  AddPart(&body->transform, "Tail", Mesh::Primitive(PrimitiveType::Capsule),
          {{0, -0.05f, -0.95f}, {70, 0, 0}, {0.25f, 0.55f, 0.25f}}, Lit(look.scales, "DragonScales"));
  // DragonPose rewrites this position on each update from its own constants, 0.25 up and 0.9
  // ahead. Change both places together, or the head jumps at the first update.
  GameObject* head = AddPivot(&body->transform, "Head", {0, 0.25f, 0.9f});
  AddPart(&head->transform, "Skull", Mesh::Primitive(PrimitiveType::Sphere), {{}, {}, {0.5f, 0.45f, 0.6f}},
          Lit(look.scales, "DragonScales"));
  for (float side : {-1.0f, 1.0f})
    AddPart(&head->transform, "Eye", Mesh::Primitive(PrimitiveType::Sphere),
            {{0.15f * side, 0.1f, 0.22f}, {}, Vector3(0.12f)},
            Material::Make(Material::Shader::Unlit, {1, 0.95f, 0.3f, 1}, "DragonEye"));

  auto* animator = body->AddComponent<Animator>();
  auto* companion = dragon->AddComponent<draonEffect>();
  companion->index = slot;
  // The integer Attack selects the clip, 0 for hovering and 1 for the breath. DragonPose tests for
  // the same 1. The hover clip carries no events, as the wing beat comes from the pose.
  animator->AddClip("Attack", 0, AnimationClip{"Hover", 0.8f, true, {}});
  AnimationClip breath{"Breath", kBreathLength, true, {}};
  // Fires 0.55 seconds into the 1.1 second clip, just when the head's lunge peaks in DragonPose.
  // The lambda keeps a plain pointer, so the companion has to live as long as the clip; both
  // belong to the same dragon.
  breath.events.push_back({kBreathLength * 0.5f, [companion] { companion->Attack(); }});
  // The clip is moved away here, so its events must be added before this line.
  animator->AddClip("Attack", 1, std::move(breath));

  auto* pose = body->AddComponent<DragonPose>();
  pose->animator = animator;
  pose->head = head;
  pose->wingL = Wing(&body->transform, "WingL", -1, look);
  pose->wingR = Wing(&body->transform, "WingR", 1, look);

  for (int i = 0; i < kMissiles; ++i)
    companion->missileTemplate.push_back(BuildMissile(&dragon->transform, slot, i, look));
  dragon->SetActive(false);
  return dragon;
}

// The crossbow: a heavy bow on a post at head height, its bolt nocked, and a faint lane on the floor ahead of
// it that brightens as the string is drawn.
#include <utility>

#include "content/hero/HeroParts.h"
#include "content/traps/CrossBowPose.h"
#include "content/traps/TrapEffects.h"
#include "content/traps/TrapTemplates.h"
#include "enemies/traps/CrossBow.h"
#include "enemies/traps/CrossBowArrow.h"
#include "host/animation/Animator.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/MeshRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

namespace {
// The root stands this far under the floor; the bolt flies at head height, above the arena's low blocks.
constexpr float kFloor = 2;
// Measured from the sunken root: 3.75 there is 1.75 above the floor.
constexpr float kBoltHeight = kFloor + 1.75f;
constexpr Vector3 kBoltRest{0, kBoltHeight, 0.35f};
constexpr float kBoltLength = 1.4f;
constexpr float kLaneLength = 9;
constexpr float kShootLength = 0.3f;
constexpr float kReleaseAt = 0.04f;  // within the 0.1 s the shoot clip is held

constexpr Mesh kBox = Mesh::Primitive(PrimitiveType::Box);
constexpr Mesh kCylinder = Mesh::Primitive(PrimitiveType::Cylinder);

// One set of materials for a whole crossbow, shared by the bow and its bolt. Shared pointers let
// the parts hold on to them after the local set is gone.
struct Looks {
  std::shared_ptr<Material> iron = Lit({0.24f, 0.24f, 0.28f, 1}, "CrossBowIron");
  std::shared_ptr<Material> wood = Lit({0.42f, 0.26f, 0.14f, 1}, "CrossBowWood");
  std::shared_ptr<Material> lacquer = Lit({0.62f, 0.1f, 0.12f, 1}, "CrossBowLacquer");
  std::shared_ptr<Material> cord = Lit({0.92f, 0.88f, 0.78f, 1}, "CrossBowString");
  std::shared_ptr<Material> steel = Lit({0.8f, 0.82f, 0.88f, 1}, "BoltHead");
  std::shared_ptr<Material> fletch = Lit({0.95f, 0.72f, 0.15f, 1}, "BoltFletch");
};

// Built along its local +x, the axis it flies along.
CrossBowArrow* BuildBolt(Transform* crossbow, const Looks& looks) {
  GameObject* bolt = GameObject::Create("Arrow", crossbow);
  bolt->transform.localPosition = kBoltRest;
  // Turning by -90 degrees takes the bolt's +x onto the crossbow's +z, the way the bow faces.
  bolt->transform.localRotation = Math::Euler(0, -90, 0);
  auto* body = bolt->AddComponent<Rigidbody>();
  // Kinematic and a trigger: the bolt is moved by code and not by forces, and it reports what it
  // touches without pushing it.
  body->isKinematic = true;
  auto* volume = bolt->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  // Longer than one step, so that nothing thin slips between two steps.
  volume->size = Vector3(kBoltLength, 0.3f, 0.3f);
  AddPart(&bolt->transform, "Shaft", kBox, {{0, 0, 0}, {}, {kBoltLength - 0.2f, 0.1f, 0.1f}}, looks.wood);
  // The shaft ends at 0.6 and the head spans 0.54 to 0.86, so the two overlap and the point stands
  // 0.16 ahead of the trigger box, which ends at 0.7.
  AddPart(&bolt->transform, "Head", kBox, {{kBoltLength / 2, 0, 0}, {45, 0, 0}, {0.32f, 0.17f, 0.17f}}, looks.steel);
  AddPart(&bolt->transform, "Fletch", kBox, {{-kBoltLength / 2 + 0.12f, 0, 0}, {}, {0.3f, 0.03f, 0.3f}}, looks.fletch);
  // The same thin plate turned a quarter round the shaft, so that the two make a cross and one of
  // them shows from any side.
  AddPart(&bolt->transform, "Fletch2", kBox, {{-kBoltLength / 2 + 0.12f, 0, 0}, {90, 0, 0}, {0.3f, 0.03f, 0.3f}},
          looks.fletch);
  auto* arrow = bolt->AddComponent<CrossBowArrow>();

  GameObject* trail = GameObject::Create("Trail", &bolt->transform);
  trail->transform.localPosition = Vector3(-kBoltLength / 2, 0, 0);
  auto* ribbon = trail->AddComponent<TrailRenderer>();
  ribbon->time = 0.15f;
  ribbon->startWidth = 0.3f;
  ribbon->startColor = Color(1, 0.85f, 0.5f, 0.9f);
  ribbon->endColor = Color(1, 0.4f, 0.1f, 0);
  // Off while the bolt is nocked; the arrow component gets it through trailEffect.
  trail->SetActive(false);
  arrow->trailEffect = trail;
  // Placed at the front end of the trigger box, x = 0.7, and carried along by the bolt until it is
  // shown.
  arrow->hitEffect = BuildSparkBurst(&bolt->transform, "ArrowHit", Vector3(kBoltLength / 2, 0, 0), {1, 1, 0.85f, 1},
                                     {0.75f, 0.5f, 0.3f, 1}, 12);
  return arrow;
}

// The two parts that CrossBowPose moves. The string is a child of the pivot, so it also rides
// along with the kick.
struct Bow {
  GameObject* pivot;
  GameObject* string;
};

Bow BuildBow(Transform* crossbow, const Looks& looks) {
  // Base and post hang from the crossbow itself and not from the pivot, so they stand still when
  // the bow kicks back.
  AddPart(crossbow, "Base", kCylinder, {{0, kFloor + 0.05f, 0}, {}, {1.5f, 0.05f, 1.5f}}, looks.iron);
  AddPart(crossbow, "Post", kCylinder, {{0, kFloor + 0.8f, 0}, {}, {0.4f, 0.8f, 0.4f}}, looks.wood);
  // The pivot must sit at z = 0: CrossBowPose writes its local z each frame and uses 0 as the rest
  // place.
  GameObject* pivot = AddPivot(crossbow, "Bow", {0, kBoltHeight - 0.08f, 0});
  Transform* bow = &pivot->transform;
  AddPart(bow, "Stock", kBox, {{0, 0, 0.05f}, {}, {0.34f, 0.2f, 1.9f}}, looks.wood);
  AddPart(bow, "Mount", kBox, {{0, -0.12f, -0.1f}, {}, {0.5f, 0.16f, 0.5f}}, looks.iron);
  for (float side : {-1.0f, 1.0f}) {
    // The side mirrors both the offset and the yaw, which sweeps the outer ends back. For the
    // right limb, half the length (0.525) at 16 degrees ends near x = 1.0, z = 0.58, just where
    // the tip is placed.
    AddPart(bow, side < 0 ? "LimbL" : "LimbR", kBox,
            {{side * 0.5f, 0.02f, 0.72f}, {0, side * 16, 0}, {1.05f, 0.1f, 0.16f}}, looks.lacquer);
    AddPart(bow, side < 0 ? "TipL" : "TipR", kBox, {{side * 1.0f, 0.02f, 0.58f}, {}, {0.12f, 0.14f, 0.12f}},
            looks.iron);
  }
  // Two units wide, to reach from tip to tip. Its z of 0.55 equals kStringRest in CrossBowPose,
  // which overwrites it; change the two together, or the string leaves the tips.
  MeshRenderer* cord = AddPart(bow, "String", kBox, {{0, 0.02f, 0.55f}, {}, {2.0f, 0.04f, 0.04f}}, looks.cord);
  return {pivot, cord->gameObject};
}

MeshRenderer* BuildLane(Transform* crossbow) {
  const auto paint = Material::Make(Material::Shader::Unlit, {1, 0.3f, 0.15f, 0.06f}, "CrossBowLane");
  paint->SetFloat("_Mode", 2);
  // The quad is tilted flat, so its y scale is the length. Its centre at z = 5.7 makes the lane
  // run from 1.2 to 10.2, and the 0.03 lift keeps it from flickering against the floor.
  const PartPlacement ahead{{0, kFloor + 0.03f, 1.2f + kLaneLength / 2}, {90, 0, 0}, {0.45f, kLaneLength, 1}};
  MeshRenderer* lane = AddPart(crossbow, "Lane", Mesh::Primitive(PrimitiveType::Quad), ahead, paint);
  lane->outlined = false;
  lane->castsShadow = false;
  return lane;
}
}  // namespace

Prefab CrossBowTemplate() {
  return Prefab{"CrossBow", [](GameObject& root) {
                  root.tag = "Obj";
                  const Looks looks;
                  // Solid round the nocked bolt too, so the hero never brushes a bolt at rest.
                  auto* block = root.AddComponent<BoxCollider>();
                  block->center = Vector3(0, kBoltHeight, 0.3f);
                  // Along z the box runs from -1 to 1.6, past the nocked bolt's point at 0.35 +
                  // 0.86 = 1.21. In height it covers 0.75 to 2.75 above the floor.
                  block->size = Vector3(1.8f, 2, 2.6f);
                  auto* obstacle = root.AddComponent<NavMeshObstacle>();
                  obstacle->center = Vector3(0, kFloor, 0.2f);
                  obstacle->radius = 1.4f;
                  // Switched on a moment after the crossbow is.
                  obstacle->SetEnabled(false);

                  const Bow bow = BuildBow(&root.transform, looks);
                  // Added before the bolt and the clips, since the arrow's back link, the reload
                  // length and the release event below all need it.
                  auto* crossbow = root.AddComponent<CrossBow>();
                  CrossBowArrow* arrow = BuildBolt(&root.transform, looks);
                  arrow->_crossbow = crossbow;
                  crossbow->arrow = arrow->gameObject;

                  auto* animator = root.AddComponent<Animator>();
                  // The reload clip lasts as long as Timer says at this moment, so the string is
                  // fully drawn when that time is up.
                  animator->AddClip("animation", 0, AnimationClip{"Reload", crossbow->Timer, false, {}});
                  // CrossBowPose knows the shot by this clip name; under another name the shot
                  // would be posed as a reload.
                  AnimationClip shoot{"Shoot", kShootLength, false, {}};
                  // The bolt leaves through this event, 0.04 s into the clip, so the clip must
                  // play at least that far. The captured pointer is to a component on the same
                  // root as the animator.
                  shoot.events.push_back({kReleaseAt, [crossbow] { crossbow->CrossBowShot(); }});
                  animator->AddClip("animation", 1, std::move(shoot));
                  auto* pose = root.AddComponent<CrossBowPose>();
                  pose->animator = animator;
                  pose->bow = bow.pivot;
                  pose->string = bow.string;
                  pose->lane = BuildLane(&root.transform);
                }};
}

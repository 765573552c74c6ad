/*
 * Builds the floor markings that show where an enemy attack will land, as a full-sized plate with
 * a fill lying over it. The three Build functions make a root under the owner, hang the pictures
 * on it, add the attack component and hand it the fill as ReadyEffect; StripPicture and
 * RoundPicture stop at the pictures and return root and fill. The pictures lie kFloorBelowOwner
 * under the owner's origin, so that origin must stand at that height above the floor. Sizes are
 * set as scale on the plate, and the fill inherits them as its child.
 */
#include "content/markings/Markings.h"

#include <cmath>

#include "content/markings/MarkingParts.h"
#include "enemies/markings/DeactiveAndSetparent.h"
#include "enemies/markings/EnemyCircleAttack.h"
#include "enemies/markings/EnemyStraightAttack.h"
#include "enemies/markings/EnemySwordAttack.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

namespace {
// The fill is drawn over its plate.
constexpr int kPlateOrder = 1;
constexpr int kFillOrder = 2;
// Long enough for the flash to die out before the marking can be shown again.
constexpr float kBlastTime = 0.8f;

// The explosion: a flash ring spreading on the floor and a spray of embers. It flies free when shown and comes
// back under `home` (an unturned, unscaled point of the floor under the circle) when it has played.
GameObject* Blast(Transform* home, float diameter) {
  GameObject* blast = GameObject::Create("AttackEffect", home);
  auto* back = blast->AddComponent<DeactiveAndSetparent>();
  back->Timer = kBlastTime;
  back->Parent = home->gameObject;

  ParticleSystem* ring = AddOneShotBurst(blast, 1, {0.35f, 0.35f});
  ring->shape = ParticleShape::Point;
  ring->startSpeed = {0, 0};
  // The flash and the ember speeds follow the marking's size: a diameter of 4 starts the ring at 2
  // units and throws the embers at 8 to 16.
  ring->startSize = {diameter * 0.5f, diameter * 0.5f};
  ring->endSize = 2.4f;
  ring->startColor = ring->startColorAlt = Color(1, 0.75f, 0.4f, 1);
  ring->sprite = Sprite{SpriteShape::Ring};
  ring->renderMode = ParticleRenderMode::Horizontal;

  GameObject* sprayObj = GameObject::Create("Embers", &blast->transform);
  ParticleSystem* spray = AddOneShotBurst(sprayObj, 22, {0.3f, 0.6f});
  spray->shape = ParticleShape::Sphere;
  spray->radius = 0.3f;
  spray->startSpeed = {2 * diameter, 4 * diameter};
  spray->drag = 3;
  spray->gravity = 8;
  spray->startSize = {0.4f, 0.8f};
  spray->startRotation = {0, 360};
  spray->startColor = Color(1, 0.45f, 0.1f, 1);
  spray->startColorAlt = Color(1, 0.9f, 0.5f, 1);
  spray->endSize = 0.2f;
  spray->sprite = Sprite{SpriteShape::Spark};
  blast->SetActive(false);
  return blast;
}
}  // namespace

EnemyCircleAttack* BuildCircleMarking(Transform* owner, AI* ai, float diameter, const MarkingTint& tint,
                                      const Prefab* remain) {
  GameObject* root = PieceRoot(owner, "CircleMarking");
  auto* collider = root->AddComponent<SphereCollider>();
  collider->isTrigger = true;
  // The circle's root is left unscaled, so the radius is set outright: a diameter of 3 gives 1.5.
  collider->radius = diameter / 2;
  // The owner places the root where the blast will be, at its own height; the pictures lie on the floor.
  GameObject* plate = FlatShape(&root->transform, "Plate", Mesh::Ring(0.44f), tint.rim, kPlateOrder);
  plate->transform.localPosition = Vector3(0, -kFloorBelowOwner, 0);
  plate->transform.localRotation = kFlat;
  plate->transform.localScale = Vector3(diameter, diameter, 1);
  // As a child of the plate the fill takes over its offset, tilt and diameter, so a fill scale of
  // 1 covers the full circle.
  GameObject* fill = FlatShape(&plate->transform, "Fill", Mesh::Primitive(PrimitiveType::Disc), tint.fill, kFillOrder);
  // The blast hangs from this bare object and not from the plate, whose tilt and scale it would
  // inherit.
  GameObject* floor = GameObject::Create("Floor", &root->transform);
  floor->transform.localPosition = Vector3(0, -kFloorBelowOwner, 0);

  auto* marking = root->AddComponent<EnemyCircleAttack>();
  marking->ReadyEffect = fill;
  marking->AttackEffect = Blast(&floor->transform, diameter);
  marking->_ai = ai;
  // Without a prefab the field keeps its default.
  if (remain) marking->RemainEffect = *remain;
  return marking;
}

EnemySwordAttack* BuildSwordMarking(Transform* owner, float radius, const MarkingTint& tint) {
  GameObject* root = PieceRoot(owner, "SwordMarking");
  AddFlatPicture(root, Mesh::Sector(90), tint.plate, kPlateOrder);
  root->transform.localPosition = Vector3(0, -kFloorBelowOwner, 0);
  root->transform.localRotation = kFlat;
  // The scale is a diameter: a radius of 3 gives 6 on x and y. The root is itself the plate here,
  // so the fill and the trigger sphere sit under the same scale, and no radius is set on the
  // sphere.
  root->transform.localScale = Vector3(radius * 2, radius * 2, 1);
  // The whole round: the sweep's sector is judged by the marking, not by the volume.
  auto* collider = root->AddComponent<SphereCollider>();
  collider->isTrigger = true;
  GameObject* fill = FlatShape(&root->transform, "Fill", Mesh::Sector(90), tint.fill, kFillOrder);

  auto* marking = root->AddComponent<EnemySwordAttack>();
  marking->ReadyEffect = fill;
  return marking;
}

MarkingPicture StripPicture(Transform* owner, const char* name, float length, float width, float yaw,
                            const MarkingTint& tint) {
  GameObject* root = PieceRoot(owner, name);
  AddFlatPicture(root, Mesh::Primitive(PrimitiveType::Quad), tint.plate, kPlateOrder);
  const float h = yaw * Math::Deg2Rad;
  // The strip's centre lies half its length out along the yaw, which leaves the near end at the
  // owner. With length 6, yaw 0 puts the centre at z = 3 and yaw 90 puts it at x = 3.
  root->transform.localPosition = Vector3(std::sin(h) * length / 2, -kFloorBelowOwner, std::cos(h) * length / 2);
  root->transform.localRotation = Math::Euler(90, yaw, 0);
  root->transform.localScale = Vector3(width, length, 1);
  // An empty pivot at the near edge (y = -0.5 of the unit quad), with the bar moved back by the
  // same 0.5 so that it covers the plate at scale 1. At a y scale of 0.25 the bar runs from -0.5
  // to -0.25, the first quarter: 2 units of a strip 8 long.
  GameObject* fill = GameObject::Create("Fill", &root->transform);
  fill->transform.localPosition = Vector3(0, -0.5f, 0);
  GameObject* bar = FlatShape(&fill->transform, "Bar", Mesh::Primitive(PrimitiveType::Quad), tint.fill, kFillOrder);
  bar->transform.localPosition = Vector3(0, 0.5f, 0);
  return {root, fill};
}

MarkingPicture RoundPicture(Transform* owner, const char* name, float diameter, const MarkingTint& tint) {
  GameObject* root = GameObject::Create(name, owner);
  AddFlatPicture(root, Mesh::Ring(0.92f), tint.rim, kPlateOrder);
  root->transform.localPosition = Vector3(0, -kFloorBelowOwner, 0);
  root->transform.localRotation = kFlat;
  root->transform.localScale = Vector3(diameter, diameter, 1);
  GameObject* fill = FlatShape(&root->transform, "Fill", Mesh::Primitive(PrimitiveType::Disc), tint.fill, kFillOrder);
  return {root, fill};
}

// Only adds the component to the finished picture. Unlike the circle and the sword, no collider is
// put on the root here.
EnemyStraightAttack* BuildStripMarking(Transform* owner, float length, float width, float yaw,
                                       const MarkingTint& tint) {
  const MarkingPicture strip = StripPicture(owner, "StraightMarking", length, width, yaw, tint);
  auto* marking = strip.root->AddComponent<EnemyStraightAttack>();
  marking->ReadyEffect = strip.fill;
  return marking;
}

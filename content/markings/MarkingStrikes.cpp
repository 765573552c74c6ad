// The pieces that strike after a marking: the knight's hit pieces and the mage's burning ground.
#include <algorithm>

#include "content/markings/MarkingParts.h"
#include "content/markings/Markings.h"
#include "enemies/markings/ExplosionRemain.h"
#include "enemies/markings/StraightAttack.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

namespace {
// The turn a lingering area is cloned with; its pieces undo it to lie on the floor.
const Quaternion kCloneTurn = Math::Euler(-90, 0, 0);

// Places a piece by where it should be in the world once its parent has been cloned with
// kCloneTurn. The parent's turn and the undo cancel out, leaving the piece 0.95 straight below the
// root and turned by worldTurn. With any other clone rotation the piece would end up beside the
// root instead of under it.
void FloorUnderClone(GameObject* piece, Quaternion worldTurn) {
  const Quaternion undo = glm::inverse(kCloneTurn);
  piece->transform.localPosition = undo * Vector3(0, -kFloorBelowOwner, 0);
  piece->transform.localRotation = undo * worldTurn;
}
}  // namespace

// Builds the trigger box, a flash on the floor and a shower of sparks. The flash needs a child of
// its own because it is lowered to the floor, while the sparks start at the root's height.
StraightAttack* BuildHitPiece(Transform* owner, float width, float length, Color flash) {
  GameObject* root = PieceRoot(owner, "AttackObject");
  auto* volume = root->AddComponent<BoxCollider>();
  volume->isTrigger = true;
  // The box is centred on the root, one unit above the floor, so a height of 2 reaches from the
  // floor to two units up.
  volume->size = Vector3(width, 2, length);

  GameObject* glowObj = GameObject::Create("Flash", &root->transform);
  glowObj->transform.localPosition = Vector3(0, -kFloorBelowOwner, 0);
  ParticleSystem* glow = AddOneShotBurst(glowObj, 1, {0.3f, 0.3f});
  glow->shape = ParticleShape::Point;
  glow->startSpeed = {0, 0};
  // The longer side decides: a piece 2 wide and 5 long gets a flash of 6.5, which reaches past
  // both ends of the box.
  const float glowSize = std::max(width, length) * 1.3f;
  glow->startSize = {glowSize, glowSize};
  glow->endSize = 1.2f;
  glow->startColor = glow->startColorAlt = flash;
  glow->sprite = Sprite{SpriteShape::Glow};
  glow->renderMode = ParticleRenderMode::Horizontal;

  ParticleSystem* sparks = AddOneShotBurst(root, 10, {0.2f, 0.4f});
  sparks->shape = ParticleShape::Sphere;
  // The shorter side decides here, so that the sparks start inside the box: 2 by 5 gives a radius
  // of 0.8, within the half width of 1.
  sparks->radius = std::min(width, length) * 0.4f;
  sparks->startSpeed = {4, 9};
  sparks->drag = 4;
  sparks->gravity = 6;
  sparks->startSize = {0.25f, 0.5f};
  sparks->startRotation = {0, 360};
  sparks->startColor = Color(1, 1, 1, 1);
  sparks->startColorAlt = flash;
  sparks->endSize = 0.3f;
  sparks->sprite = Sprite{SpriteShape::Spark};

  return root->AddComponent<StraightAttack>();
}

// The diameter is captured by value, because the function runs at cloning, long after this call
// has returned.
Prefab RemainEffectTemplate(float diameter) {
  return Prefab{"RemainEffect", [diameter](GameObject& root) {
                  auto* volume = root.AddComponent<SphereCollider>();
                  volume->isTrigger = true;
                  volume->radius = diameter / 2;
                  GameObject* burn = FlatShape(&root.transform, "Burn", Mesh::Primitive(PrimitiveType::Disc),
                                               Color(1, 0.32f, 0.08f, 0.38f), 1);
                  FloorUnderClone(burn, Math::Euler(90, 0, 0));
                  // The disc is stretched to the trigger's diameter, so the burning picture
                  // matches the area that hurts. The rim is its child and takes on the same size,
                  // with a higher sorting order to stay on top.
                  burn->transform.localScale = Vector3(diameter, diameter, 1);
                  GameObject* rim =
                      FlatShape(&burn->transform, "Rim", Mesh::Ring(0.46f), Color(1, 0.6f, 0.2f, 0.75f), 2);
                  rim->transform.localScale = Vector3(1);

                  // A child of the root and not of the disc, whose stretching would otherwise
                  // apply to the flames too.
                  GameObject* flamesObj = GameObject::Create("Flames", &root.transform);
                  // Turned as the clone is, the cone's axis (local +z) points up.
                  FloorUnderClone(flamesObj, kCloneTurn);
                  auto* flames = flamesObj->AddComponent<ParticleSystem>();
                  flames->shape = ParticleShape::Cone;
                  flames->radius = diameter * 0.4f;
                  flames->angle = 10;
                  // The rate grows with the diameter: 5 gives 30 flames a second from a radius of
                  // 2, inside the burn's 2.5. At lifetimes of 0.5 to 0.9 s about 21 are alight at
                  // once.
                  flames->rateOverTime = 6 * diameter;
                  flames->startLifetime = {0.5f, 0.9f};
                  flames->startSpeed = {0.8f, 2};
                  flames->startSize = {0.5f, 1.0f};
                  flames->startColor = Color(1, 0.45f, 0.1f, 0.9f);
                  flames->startColorAlt = Color(1, 0.8f, 0.3f, 0.9f);
                  flames->endSize = 0.3f;
                  flames->sprite = Sprite{SpriteShape::Flame};
                  root.AddComponent<ExplosionRemain>();
                }};
}

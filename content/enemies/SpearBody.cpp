/*
 * Assembles the spearman's body from primitives under one model pivot and returns it with the two
 * arm pivots and the weapon arm's rest and strike angles filled in. The spear is a child of the
 * right arm, so turning that arm carries the whole weapon. The whirl flag changes just the spear's
 * head.
 */
#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// Lean and quick in rust and bronze: a pointed helm with a tail of cloth, and a spear longer than the body
// levelled forward from the right hand.
EnemyBody BuildSpearBody(Transform* root, Color accent, bool whirl) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto tunic = Lit({0.82f, 0.38f, 0.12f, 1}, "SpearTunic");
  const auto bronze = Lit({0.66f, 0.46f, 0.2f, 1}, "SpearBronze");
  const auto shaft = Lit({0.34f, 0.22f, 0.12f, 1}, "SpearShaft");
  const auto band = Lit(accent, "SpearBand");

  AddLegs(body, model, -0.32f, 0.18f, 0.24f, tunic, bronze);
  AddBare(body, model, "Chest", kBox, {{0, 0.16f, 0}, {}, {0.6f, 0.66f, 0.42f}});
  // Slightly deeper than the chest, 0.46 against 0.42, so the sash stands out by 0.02 at front and
  // back instead of sinking into it.
  AddPart(model, "Sash", kBox, {{0, 0.1f, 0}, {0, 0, 35}, {0.16f, 0.9f, 0.46f}}, tunic);
  AddPart(model, "Skirt", kCylinder, {{0, -0.26f, 0}, {}, {0.66f, 0.12f, 0.5f}}, tunic);

  GameObject* head = AddPivot(model, "Head", {0, 0.74f, 0});
  AddBare(body, &head->transform, "Face", kSphere, {{}, {}, {0.44f, 0.46f, 0.44f}});
  AddPart(&head->transform, "Helm", kCylinder, {{0, 0.14f, 0}, {}, {0.48f, 0.12f, 0.48f}}, bronze);
  AddPart(&head->transform, "Spike", kBox, {{0, 0.38f, 0}, {45, 0, 45}, Vector3(0.18f)}, bronze);
  AddPart(&head->transform, "Band", kBox, {{0, 0.04f, 0}, {}, {0.47f, 0.07f, 0.47f}}, band);
  AddPart(&head->transform, "Tail", kBox, {{0, 0.0f, -0.32f}, {-30, 0, 0}, {0.08f, 0.06f, 0.34f}}, band);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.4f : -0.4f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.42f, 0});
    AddPart(&shoulder->transform, "Arm", kCapsule, {{0, -0.26f, 0}, {}, {0.18f, 0.22f, 0.18f}}, tunic);
    AddBare(body, &shoulder->transform, "Hand", kSphere, {{0, -0.52f, 0}, {}, {0.18f, 0.18f, 0.18f}});
    (side == 0 ? body.weaponArm : body.otherArm) = shoulder;
  }
  // The shaft runs along the hand's forward; the point leads by 1.6 units.
  Transform* hand = &body.weaponArm->transform;
  // The quarter turn lays the cylinder's height along Z. Centred at 0.5 with a half length of 1.1,
  // it ends at 1.6, where either head is mounted, so the head's offset must follow any change
  // here.
  AddPart(hand, "Shaft", kCylinder, {{0, -0.52f, 0.5f}, {90, 0, 0}, {0.07f, 1.1f, 0.07f}}, shaft);
  if (whirl) {
    // The sector is flat in its own XY plane; the turn around Y sets that plane along the shaft,
    // like a blade.
    AddBare(body, hand, "Crescent", Mesh::Sector(120, 0.3f), {{0, -0.52f, 1.6f}, {0, 90, 0}, {0.8f, 0.8f, 1}});
  } else {
    AddBare(body, hand, "Point", kBox, {{0, -0.52f, 1.7f}, {0, 45, 0}, {0.16f, 0.06f, 0.3f}});
  }
  body.weaponRest = {-20, 0, 0};
  body.weaponStrike = {-85, 0, 0};
  return body;
}

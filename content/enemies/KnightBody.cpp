/*
 * Builds the knight from primitives and returns the pivots and renderers that the rig and pose
 * use. Head, arms and legs hang from pivots under one model, so turning a pivot carries everything
 * attached to it. Parts made with AddBare join the flashing list, while the coloured parts share
 * materials and stay out of it.
 */
#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// Broad and armoured: a barrel chest under a blue tabard, a visored helm with a plume, a tower shield on the
// left arm and a straight sword in the right.
EnemyBody BuildKnightBody(Transform* root, Color accent) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto tabard = Lit({0.16f, 0.3f, 0.72f, 1}, "KnightTabard");
  const auto iron = Lit({0.3f, 0.32f, 0.38f, 1}, "KnightIron");
  const auto plume = Lit(accent, "KnightPlume");

  AddLegs(body, model, -0.35f, 0.24f, 0.3f, iron, iron);
  AddBare(body, model, "Chest", kBox, {{0, 0.15f, 0}, {}, {0.86f, 0.8f, 0.56f}});
  // Set 0.02 forward, the cloth reaches z = 0.31 in front of the chest's 0.28 but only -0.27
  // behind against -0.28, so it shows at the front and not on the back.
  AddPart(model, "Tabard", kBox, {{0, -0.02f, 0.02f}, {}, {0.7f, 0.78f, 0.58f}}, tabard);
  AddPart(model, "Belt", kBox, {{0, -0.28f, 0}, {}, {0.9f, 0.1f, 0.6f}}, iron);

  GameObject* head = AddPivot(model, "Head", {0, 0.82f, 0});
  AddBare(body, &head->transform, "Helm", kSphere, {{}, {}, {0.56f, 0.6f, 0.56f}});
  AddPart(&head->transform, "Visor", kBox, {{0, 0.02f, 0.25f}, {}, {0.4f, 0.08f, 0.1f}}, iron);
  AddPart(&head->transform, "Plume", kBox, {{0, 0.36f, -0.05f}, {-15, 0, 0}, {0.08f, 0.26f, 0.5f}}, plume);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.56f : -0.56f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.42f, 0});
    AddBare(body, &shoulder->transform, "Pauldron", kSphere, {{0, 0.04f, 0}, {}, {0.42f, 0.34f, 0.42f}});
    AddPart(&shoulder->transform, "Arm", kCapsule, {{0, -0.3f, 0}, {}, {0.22f, 0.24f, 0.22f}}, iron);
    // Side 0, at positive x, is the right arm and takes the sword; the archer assigns its arms the
    // other way round.
    AddBare(body, &shoulder->transform, "Gauntlet", kSphere, {{0, -0.58f, 0}, {}, {0.24f, 0.24f, 0.24f}});
    (side == 0 ? body.weaponArm : body.otherArm) = shoulder;
  }
  // The blade points ahead when the arm is raised forward.
  Transform* hand = &body.weaponArm->transform;
  AddPart(hand, "Guard", kBox, {{0, -0.6f, 0.12f}, {}, {0.36f, 0.06f, 0.08f}}, iron);
  AddBare(body, hand, "Blade", kBox, {{0, -0.62f, 0.75f}, {}, {0.08f, 0.05f, 1.1f}});
  Transform* shieldArm = &body.otherArm->transform;
  AddPart(shieldArm, "Shield", kBox, {{-0.1f, -0.42f, 0.3f}, {}, {0.1f, 0.95f, 0.72f}}, tabard);
  // Centred just beyond the shield's outer face at x = -0.15, so about half of it stands out.
  AddPart(shieldArm, "Boss", kSphere, {{-0.16f, -0.42f, 0.3f}, {}, {0.1f, 0.3f, 0.3f}}, plume);
  body.weaponRest = {-35, 0, 0};
  // The turn of 70 about y makes the blow a sideways sweep. Halfway through, the arm is at (-22.5,
  // 35, 0); a pull back of -0.4 would put it at (-45, -28, 0).
  body.weaponStrike = {-10, 70, 0};
  return body;
}

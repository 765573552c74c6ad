#include "content/enemies/EnemyBodyParts.h"
#include "host/scene/GameObject.h"

// Slim and hooded in forest green, a quiver on the back and a tall bow held out in the left hand.
EnemyBody BuildArcherBody(Transform* root, Color accent) {
  EnemyBody body;
  body.model = AddPivot(root, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;
  const auto cloak = Lit({0.16f, 0.48f, 0.22f, 1}, "ArcherCloak");
  const auto leather = Lit({0.42f, 0.27f, 0.14f, 1}, "ArcherLeather");
  const auto fletching = Lit(accent, "ArcherFletching");

  AddLegs(body, model, -0.3f, 0.16f, 0.22f, leather, leather);
  AddBare(body, model, "Body", kCapsule, {{0, 0.12f, 0}, {}, {0.5f, 0.36f, 0.4f}});
  AddPart(model, "Cloak", kBox, {{0, 0.12f, -0.2f}, {6, 0, 0}, {0.58f, 0.9f, 0.06f}}, cloak);
  AddPart(model, "Quiver", kCylinder, {{0.14f, 0.3f, -0.28f}, {20, 0, -20}, {0.18f, 0.3f, 0.18f}}, leather);
  for (int i = 0; i < 3; ++i)
    AddPart(model, "Arrow", kBox, {{0.2f + 0.05f * i, 0.66f, -0.36f}, {20, 0, -20}, {0.05f, 0.22f, 0.05f}}, fletching);

  GameObject* head = AddPivot(model, "Head", {0, 0.72f, 0});
  AddBare(body, &head->transform, "Face", kSphere, {{}, {}, {0.42f, 0.44f, 0.42f}});
  AddPart(&head->transform, "Hood", kSphere, {{0, 0.06f, -0.06f}, {}, {0.52f, 0.52f, 0.52f}}, cloak);
  AddPart(&head->transform, "Peak", kBox, {{0, 0.26f, -0.2f}, {40, 0, 0}, {0.16f, 0.16f, 0.3f}}, cloak);

  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 0.34f : -0.34f;
    GameObject* shoulder = AddPivot(model, side == 0 ? "ArmR" : "ArmL", {x, 0.4f, 0});
    AddPart(&shoulder->transform, "Arm", kCapsule, {{0, -0.26f, 0}, {}, {0.16f, 0.22f, 0.16f}}, cloak);
    AddBare(body, &shoulder->transform, "Hand", kSphere, {{0, -0.52f, 0}, {}, {0.16f, 0.16f, 0.16f}});
    (side == 0 ? body.otherArm : body.weaponArm) = shoulder;
  }
  // The bow is held level in front of the body, so that the high camera sees its arc; the arm's rest pose
  // raises it forward, and the bow's own turn takes that back out.
  Transform* bowHand = &body.weaponArm->transform;
  const auto wood = Lit({0.85f, 0.62f, 0.3f, 1}, "ArcherBow");
  AddPart(bowHand, "Bow", Mesh::Sector(160, 0.4f), {{0.34f, -0.55f, 0}, {170, 0, 0}, {1.4f, 1.4f, 1}}, wood);
  AddPart(bowHand, "String", kBox, {{0.34f, -0.55f, 0}, {}, {1.3f, 0.03f, 0.03f}}, fletching);
  body.weaponRest = {-80, 0, 0};
  body.weaponStrike = {-90, 0, 0};
  return body;
}

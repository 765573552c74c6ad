/*
 * Builds the hero's figure from primitive shapes hung on pivots, and returns the joints in a
 * HeroBody. AddHeroPose then hands the model, arms and legs to a HeroPose, so the body has to be
 * built first. The figure faces its local +x, with the buckle and eyes in front and the cape
 * behind, which puts its left side at +z.
 */
#include "content/hero/HeroModel.h"

#include <string>

#include "content/hero/HeroParts.h"
#include "content/hero/HeroPose.h"
#include "content/hero/HeroWeapons.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Mesh kBox = Mesh::Primitive(PrimitiveType::Box);
constexpr Mesh kSphere = Mesh::Primitive(PrimitiveType::Sphere);
constexpr Mesh kCapsule = Mesh::Primitive(PrimitiveType::Capsule);
constexpr Mesh kCylinder = Mesh::Primitive(PrimitiveType::Cylinder);

struct BodyLooks {
  std::shared_ptr<Material> armor, skin, cloth, cape, trim, eyes;
};

// The pivot sits at the top of the leg and the parts hang below it, so turning the pivot swings
// the leg from the hip. The boot's centre lies at -0.35 - 0.56 = -0.91, which brings its sole
// close to the floor one unit below the hero's origin.
GameObject* BuildLeg(Transform* model, const char* name, float side, const BodyLooks& looks) {
  GameObject* hip = AddPivot(model, name, {0, -0.35f, side * 0.2f});
  AddPart(&hip->transform, "Thigh", kCapsule, {{0, -0.25f, 0}, {}, {0.26f, 0.22f, 0.26f}}, looks.cloth);
  AddPart(&hip->transform, "Boot", kBox, {{0.06f, -0.56f, 0}, {}, {0.34f, 0.16f, 0.24f}}, looks.trim);
  return hip;
}

GameObject* BuildArm(Transform* model, const char* name, float side, const BodyLooks& looks) {
  GameObject* shoulder = AddPivot(model, name, {0, 0.42f, side * 0.46f});
  AddPart(&shoulder->transform, "Guard", kSphere, {{0, 0.02f, side * 0.04f}, {}, {0.36f, 0.3f, 0.36f}}, looks.armor);
  AddPart(&shoulder->transform, "Upper", kCapsule, {{0, -0.26f, 0}, {}, {0.2f, 0.2f, 0.2f}}, looks.armor);
  // The Hand pivot in BuildHeroBody uses this same spot, so the two must move together or the
  // weapon leaves the fist.
  AddPart(&shoulder->transform, "Fist", kSphere, {{0.02f, -0.54f, 0}, {}, {0.2f, 0.2f, 0.2f}}, looks.skin);
  return shoulder;
}
}  // namespace

HeroBody BuildHeroBody(Transform* hero, const std::shared_ptr<Material>& armor) {
  // The values follow the field order of BodyLooks. The fields share one type, so swapping two
  // would still compile and merely dress the parts wrongly.
  const BodyLooks looks{armor,
                        Lit({0.96f, 0.78f, 0.62f, 1}, "HeroSkin"),
                        Lit({0.22f, 0.2f, 0.28f, 1}, "HeroCloth"),
                        Lit({0.78f, 0.12f, 0.16f, 1}, "HeroCape"),
                        Lit({0.36f, 0.24f, 0.14f, 1}, "HeroLeather"),
                        Lit({0.08f, 0.08f, 0.12f, 1}, "HeroEyes")};
  HeroBody body;
  // A layer between the hero and its parts, which lets the pose move the whole figure apart from
  // the hero's own transform.
  body.model = AddPivot(hero, "Model", {0, 0, 0});
  Transform* model = &body.model->transform;

  body.legR = BuildLeg(model, "LegR", -1, looks);
  body.legL = BuildLeg(model, "LegL", 1, looks);
  body.torso = AddPart(model, "Torso", kCapsule, {{0, 0.1f, 0}, {}, {0.62f, 0.36f, 0.82f}}, looks.armor);
  AddPart(model, "Belt", kCylinder, {{0, -0.14f, 0}, {}, {0.66f, 0.05f, 0.86f}}, looks.trim);
  AddPart(model, "Buckle", kBox, {{0.33f, -0.14f, 0}, {}, {0.06f, 0.12f, 0.16f}},
          Lit({0.98f, 0.8f, 0.25f, 1}, "HeroGold"));
  AddPart(model, "Cape", kBox, {{-0.33f, 0.02f, 0}, {0, 0, -6}, {0.04f, 0.8f, 0.56f}}, looks.cape);

  // This pivot is not kept in HeroBody, so the head gets no pose of its own and simply follows the
  // model.
  GameObject* head = AddPivot(model, "Head", {0, 0.82f, 0});
  AddPart(&head->transform, "Face", kSphere, {{}, {}, {0.5f, 0.5f, 0.5f}}, looks.skin);
  AddPart(&head->transform, "EyeL", kSphere, {{0.23f, 0.02f, 0.09f}, {}, {0.07f, 0.1f, 0.07f}}, looks.eyes);
  AddPart(&head->transform, "EyeR", kSphere, {{0.23f, 0.02f, -0.09f}, {}, {0.07f, 0.1f, 0.07f}}, looks.eyes);
  AddPart(&head->transform, "Helmet", kSphere, {{-0.03f, 0.1f, 0}, {}, {0.56f, 0.42f, 0.56f}}, looks.armor);
  AddPart(&head->transform, "Crest", kBox, {{-0.04f, 0.33f, 0}, {0, 0, 10}, {0.4f, 0.12f, 0.06f}}, looks.cape);

  body.armL = BuildArm(model, "ArmL", 1, looks);
  body.armR = BuildArm(model, "ArmR", -1, looks);
  // The grip sits in the fist; the blade points ahead of the hero when the arm hangs at rest.
  body.hand = AddPivot(&body.armR->transform, "Hand", {0.02f, -0.54f, 0}, {0, 0, -80});
  // Hung under the hand, and so under the right arm, the weapons follow the arm's swing; the arm
  // and hand must exist by now.
  body.weapons = BuildHeroWeapons(&body.hand->transform);
  return body;
}

// Copies just the joints that get posed; the torso, hand and weapons stay with the caller's
// HeroBody.
void AddHeroPose(GameObject* owner, const HeroBody& body, Animator* animator) {
  auto* pose = owner->AddComponent<HeroPose>();
  pose->animator = animator;
  pose->model = body.model;
  pose->armR = body.armR;
  pose->armL = body.armL;
  pose->legR = body.legR;
  pose->legL = body.legL;
}

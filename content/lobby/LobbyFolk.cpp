/*
 * Populates the lobby street with townspeople from a list of placements, each naming a look, a way
 * of staying or walking, and a spot or route. Every person is a root object that holds the place
 * and heading, with a body pivot under it for the pose. The animator on the body supplies the
 * clip, FolkPose on the root reads it and moves the body and limbs, and LobbyAIMove on the root
 * receives the route, speed and stance.
 */
#include "content/lobby/LobbyFolk.h"

#include <string>
#include <utility>
#include <vector>

#include "content/hero/HeroParts.h"
#include "content/lobby/FolkPose.h"
#include "content/lobby/LobbyStreet.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "lobby/LobbyAIMove.h"

namespace {
constexpr Mesh kSphere = Mesh::Primitive(PrimitiveType::Sphere);
constexpr Mesh kCapsule = Mesh::Primitive(PrimitiveType::Capsule);
constexpr Mesh kCylinder = Mesh::Primitive(PrimitiveType::Cylinder);
constexpr Mesh kBox = Mesh::Primitive(PrimitiveType::Box);

enum class Headwear { Hair, Hood, StrawHat };

// The hair colour also colours a hood, and does not show under a straw hat.
struct FolkLook {
  Color coat, trousers, skin, hair;
  Headwear head;
};

// Placements refer to these rows by index, so reordering them changes who wears what.
// BuildTownsperson wraps the index by the table's size: 6 would pick row 0 again.
constexpr FolkLook kLooks[] = {
    {{0.25f, 0.55f, 0.85f, 1}, {0.3f, 0.25f, 0.2f, 1}, {0.96f, 0.8f, 0.66f, 1}, {0.35f, 0.2f, 0.1f, 1}, Headwear::Hair},
    {{0.9f, 0.5f, 0.2f, 1},
     {0.25f, 0.28f, 0.4f, 1},
     {0.8f, 0.6f, 0.45f, 1},
     {0.1f, 0.08f, 0.07f, 1},
     Headwear::StrawHat},
    {{0.45f, 0.7f, 0.35f, 1}, {0.4f, 0.3f, 0.2f, 1}, {0.98f, 0.85f, 0.72f, 1}, {0.9f, 0.75f, 0.35f, 1}, Headwear::Hair},
    {{0.6f, 0.3f, 0.65f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.7f, 0.5f, 0.38f, 1}, {0.6f, 0.3f, 0.65f, 1}, Headwear::Hood},
    {{0.85f, 0.85f, 0.8f, 1},
     {0.45f, 0.35f, 0.28f, 1},
     {0.95f, 0.78f, 0.62f, 1},
     {0.75f, 0.75f, 0.78f, 1},
     Headwear::Hair},
    {{0.8f, 0.25f, 0.3f, 1},
     {0.3f, 0.3f, 0.35f, 1},
     {0.9f, 0.72f, 0.58f, 1},
     {0.5f, 0.3f, 0.15f, 1},
     Headwear::StrawHat},
};

// The last three become flags on LobbyAIMove; Walk is the case where none of them is set.
enum class Stay { Walk, Stand, Sit, Lean };

// Yaw 90 turns the facing from +z to +x, so a stayer at negative x with yaw 90 looks across the
// road, and one at positive x with yaw 90 looks away from it.
struct Placement {
  int look;
  Stay stay;
  Vector3 at;  // where a stayer is; a walker starts on its route
  float yaw;   // degrees; the body faces its local +z
  std::vector<Vector3> route;
  float speed;
};

// The route must have at least one point. Braced initialisers run left to right, so the first
// point is copied into the position before the route is moved from; putting the route earlier in
// Placement would break that.
Placement Walker(int look, std::vector<Vector3> route, float speed) {
  return {look, Stay::Walk, route.front(), 0, std::move(route), speed};
}
Placement Stayer(int look, Stay stay, Vector3 at, float yaw) { return {look, stay, at, yaw, {}, 0}; }

GameObject* Limb(Transform* parent, const char* name, Vector3 at, Vector3 size, const std::shared_ptr<Material>& m) {
  GameObject* pivot = AddPivot(parent, name, at);
  AddPart(&pivot->transform, "Part", kCapsule, {{0, -size.y * 0.5f, 0}, {}, size}, m);
  return pivot;
}

// The head hangs from the body pivot, so it follows the body's bob and lean without any pose of
// its own. Parts named R lie at negative x, as with the arms and legs.
void BuildHead(Transform* body, const FolkLook& look) {
  const auto skin = Lit(look.skin, "FolkSkin");
  const auto hair = Lit(look.hair, "FolkHair");
  GameObject* head = AddPivot(body, "Head", {0, 0.98f, 0});
  AddPart(&head->transform, "Face", kSphere, {{}, {}, {0.46f, 0.46f, 0.46f}}, skin);
  const auto eyes = Lit({0.08f, 0.08f, 0.12f, 1}, "FolkEyes");
  for (float side : {-1.0f, 1.0f})
    AddPart(&head->transform, side < 0 ? "EyeR" : "EyeL", kSphere,
            {{side * 0.09f, 0.03f, 0.21f}, {}, {0.06f, 0.09f, 0.06f}}, eyes);
  switch (look.head) {
    case Headwear::Hair:
      AddPart(&head->transform, "Hair", kSphere, {{0, 0.08f, -0.05f}, {}, {0.5f, 0.4f, 0.5f}}, hair);
      break;
    // The hood takes the hair material, which is why the hooded look repeats its coat colour as
    // its hair. The sphere is larger than the face and set back so that it does not cover it.
    case Headwear::Hood:
      AddPart(&head->transform, "Hood", kSphere, {{0, 0.05f, -0.06f}, {}, {0.56f, 0.56f, 0.56f}}, hair);
      break;
    case Headwear::StrawHat: {
      const auto straw = Lit({0.93f, 0.82f, 0.45f, 1}, "FolkStraw");
      AddPart(&head->transform, "Brim", kCylinder, {{0, 0.17f, 0}, {}, {0.8f, 0.03f, 0.8f}}, straw);
      AddPart(&head->transform, "Crown", kCylinder, {{0, 0.26f, 0}, {}, {0.4f, 0.12f, 0.4f}}, straw);
      break;
    }
  }
}

void BuildTownsperson(const Placement& p, int index) {
  const FolkLook& look = kLooks[p.look % std::size(kLooks)];
  // Waking follows the whole body, so the extra finds its animator.
  const BuildScope scope;
  GameObject* root = GameObject::Create("Townsperson" + std::to_string(index));
  root->transform.localPosition = p.at;
  root->transform.localRotation = Math::Euler(0, p.yaw, 0);
  // FolkPose overwrites this pivot's local position and rotation, so the spot and yaw belong on
  // the root; set here, they would be lost at the first pose.
  GameObject* body = AddPivot(&root->transform, "Body", {0, 0, 0});
  const auto coat = Lit(look.coat, "FolkCoat");
  const auto trousers = Lit(look.trousers, "FolkTrousers");
  const auto skin = Lit(look.skin, "FolkSkin");
  AddPart(&body->transform, "Torso", kCapsule, {{0, 0.48f, 0}, {}, {0.5f, 0.34f, 0.38f}}, coat);
  AddPart(&body->transform, "Belt", kCylinder, {{0, 0.3f, 0}, {}, {0.52f, 0.04f, 0.4f}},
          Lit({0.3f, 0.2f, 0.12f, 1}, "FolkBelt"));
  BuildHead(&body->transform, look);
  auto* pose = root->AddComponent<FolkPose>();
  pose->body = body;
  pose->armR = Limb(&body->transform, "ArmR", {-0.31f, 0.7f, 0}, {0.15f, 0.44f, 0.15f}, coat);
  pose->armL = Limb(&body->transform, "ArmL", {0.31f, 0.7f, 0}, {0.15f, 0.44f, 0.15f}, coat);
  // Hands and shoes are children of the limb pivots, so they swing with the limbs.
  for (GameObject* arm : {pose->armR, pose->armL})
    AddPart(&arm->transform, "Hand", kSphere, {{0, -0.48f, 0}, {}, {0.14f, 0.14f, 0.14f}}, skin);
  pose->legR = Limb(&body->transform, "LegR", {-0.13f, 0.26f, 0}, {0.18f, 0.5f, 0.18f}, trousers);
  pose->legL = Limb(&body->transform, "LegL", {0.13f, 0.26f, 0}, {0.18f, 0.5f, 0.18f}, trousers);
  // The sole meets the ground only with FolkPose's lift: 0.3 for the body plus 0.26 for the hip,
  // less 0.52 to the shoe and 0.05 for half its height, gives -0.01. Changing the leg's length or
  // the hip's height means adjusting that lift.
  for (GameObject* leg : {pose->legR, pose->legL})
    AddPart(&leg->transform, "Shoe", kBox, {{0, -0.52f, 0.05f}, {}, {0.18f, 0.1f, 0.28f}},
            Lit({0.22f, 0.15f, 0.1f, 1}, "FolkShoe"));
  auto* animator = body->AddComponent<Animator>();
  struct Clip {
    int value;
    const char* name;
    float length;
  };
  // The names must match those FolkPose compares against, or the person falls back to the standing
  // sway. The values are what the "animation" parameter selects by.
  static constexpr Clip kClips[] = {{7, "Walk", 1.0f}, {8, "Stand", 3.0f}, {9, "Sit", 2.0f}, {10, "Lean", 4.0f}};
  for (const Clip& c : kClips) animator->AddClip("animation", c.value, AnimationClip{c.name, c.length, true, {}});
  pose->animator = animator;
  auto* extra = root->AddComponent<LobbyAIMove>();
  extra->Waypoints = p.route;
  extra->Speed = p.speed;
  // At most one of these flags is true, since they come from a single Stay value. Stayers also
  // arrive with an empty route and zero speed.
  extra->IsStand = p.stay == Stay::Stand;
  extra->IsSit = p.stay == Stay::Sit;
  extra->IsLean = p.stay == Stay::Lean;
}
}  // namespace

// Each walker's route is the four corners of a narrow rectangle: out along one lane and back along
// another 0.5 to 0.7 to the side, so the two long legs do not run over each other. The first
// walker, for example, goes out at x 4.3 and back at x 4.8.
void BuildLobbyFolk() {
  // The figure walks up the middle of the road (z 1 to 94); the townspeople fill the pavements beside it.
  const std::vector<Placement> people = {
      Walker(0, {{4.3f, 0, -6}, {4.3f, 0, 40}, {4.8f, 0, 40}, {4.8f, 0, -6}}, 1.7f),
      Walker(1, {{-4.4f, 0, 36}, {-4.4f, 0, -10}, {-4.9f, 0, -10}, {-4.9f, 0, 36}}, 1.4f),
      Walker(2, {{4.6f, 0, 90}, {4.6f, 0, 44}, {4.1f, 0, 44}, {4.1f, 0, 90}}, 1.5f),
      Walker(3, {{-4.2f, 0, 50}, {-4.2f, 0, 98}, {-4.8f, 0, 98}, {-4.8f, 0, 50}}, 1.8f),
      Walker(4, {{-2.5f, 0, 66}, {2.5f, 0, 66}, {2.5f, 0, 66.7f}, {-2.5f, 0, 66.7f}}, 1.0f),
      // Strollers on the road beside the figure, one each way.
      Walker(2, {{-2.9f, 0, -25}, {-2.9f, 0, 100}, {-2.4f, 0, 100}, {-2.4f, 0, -25}}, 1.45f),
      Walker(5, {{2.8f, 0, 100}, {2.8f, 0, -25}, {2.3f, 0, -25}, {2.3f, 0, 100}}, 1.3f),
      // Shoppers at the stalls, and a pair chatting on the pavement.
      Stayer(5, Stay::Stand, {5.35f, 0, 18.4f}, 90),
      Stayer(2, Stay::Stand, {-5.35f, 0, 27.6f}, -90),
      Stayer(3, Stay::Stand, {5.35f, 0, 58.5f}, 90),
      Stayer(1, Stay::Stand, {-5.6f, 0, 6}, 150),
      Stayer(4, Stay::Stand, {-6.1f, 0, 5.2f}, -30),
      Stayer(0, Stay::Sit, {-kBenchX - 0.05f, 0, 11}, 90),
      Stayer(4, Stay::Sit, {kBenchX + 0.05f, 0, 33}, -90),
      Stayer(1, Stay::Sit, {-kBenchX - 0.05f, 0, 74}, 90),
      Stayer(5, Stay::Lean, {-7.15f, 0, 44}, 90),
      Stayer(0, Stay::Lean, {7.15f, 0, 82}, -90),
      // Behind the figure's start, in view as the walk begins.
      Stayer(3, Stay::Stand, {4.6f, 0, -7}, -120),
      Stayer(5, Stay::Stand, {5.2f, 0, -6.2f}, 60),
      Stayer(2, Stay::Lean, {-7.15f, 0, -14}, 90),
      Stayer(1, Stay::Sit, {kBenchX + 0.05f, 0, -22}, -90),
      Walker(4, {{-3.9f, 0, -30}, {-3.9f, 0, 4}, {-4.4f, 0, 4}, {-4.4f, 0, -30}}, 1.3f),
  };
  // The list position only numbers the object's name; the look is chosen separately and repeats
  // among the people.
  for (std::size_t i = 0; i < people.size(); ++i) BuildTownsperson(people[i], static_cast<int>(i));
}

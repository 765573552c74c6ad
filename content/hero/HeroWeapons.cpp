/*
 * Builds two parallel sets of sword models from one table of looks: the weapons themselves and a
 * glowing shell for each. Both builders walk the table in order, so the same index means the same
 * tier in either result. Every root hangs from the hand at its origin and starts inactive, leaving
 * the caller to switch on the one it wants.
 */
#include "content/hero/HeroWeapons.h"

#include <memory>
#include <string>

#include "content/hero/HeroParts.h"
#include "host/scene/GameObject.h"

namespace {
constexpr Mesh kBox = Mesh::Primitive(PrimitiveType::Box);
constexpr Mesh kSphere = Mesh::Primitive(PrimitiveType::Sphere);
constexpr Mesh kCylinder = Mesh::Primitive(PrimitiveType::Cylinder);

struct WeaponLook {
  const char* name;
  Color blade;
  Color guard;
  float length;  // of the blade
  float width;
  float guardWidth;
  Color glow;  // alpha 0: no glow
  bool wings;
};

// Row order is tier order, and the position in the returned vectors follows it. A new row adds
// both a weapon and its flash.
constexpr WeaponLook kTiers[] = {
    {"IronSword", {0.6f, 0.62f, 0.66f, 1}, {0.3f, 0.3f, 0.34f, 1}, 0.9f, 0.14f, 0.34f, {0, 0, 0, 0}, false},
    {"SteelLongsword", {0.86f, 0.88f, 0.93f, 1}, {0.95f, 0.75f, 0.2f, 1}, 1.2f, 0.16f, 0.46f, {0, 0, 0, 0}, false},
    {"AzureBlade", {0.3f, 0.55f, 1, 1}, {0.8f, 0.82f, 0.88f, 1}, 1.35f, 0.24f, 0.5f, {0.3f, 0.8f, 1, 0.55f}, false},
    {"FlameGreatsword",
     {0.95f, 0.34f, 0.08f, 1},
     {0.12f, 0.1f, 0.1f, 1},
     1.6f,
     0.3f,
     0.56f,
     {1, 0.55f, 0.1f, 0.6f},
     false},
    {"RadiantSword", {1, 0.84f, 0.32f, 1}, {1, 0.95f, 0.7f, 1}, 1.8f, 0.28f, 0.5f, {1, 0.95f, 0.6f, 0.7f}, true},
};

// Stacks the parts along local +y from the grip at the origin. The width of blade and guard runs
// along z and their thin side along x.
GameObject* BuildWeapon(Transform* hand, const WeaponLook& look) {
  GameObject* root = AddPivot(hand, look.name, {0, 0, 0});
  Transform* at = &root->transform;
  const auto grip = Lit({0.32f, 0.2f, 0.12f, 1}, std::string(look.name) + "Grip");
  const auto guard = Lit(look.guard, std::string(look.name) + "Guard");
  const auto blade = Lit(look.blade, std::string(look.name) + "Blade");
  AddPart(at, "Grip", kCylinder, {{0, 0, 0}, {}, {0.07f, 0.12f, 0.07f}}, grip);
  AddPart(at, "Pommel", kSphere, {{0, -0.15f, 0}, {}, {0.11f, 0.11f, 0.11f}}, guard);
  AddPart(at, "Guard", kBox, {{0, 0.14f, 0}, {}, {0.09f, 0.07f, look.guardWidth}}, guard);
  // The blade starts at 0.18, just above the guard, and a box is placed by its centre. For the
  // iron sword that is 0.18 + 0.45 = 0.63, so the blade spans 0.18 to 1.08 and the tip is centred
  // on 1.08.
  const float mid = 0.18f + look.length * 0.5f;
  AddPart(at, "Blade", kBox, {{0, mid, 0}, {}, {0.05f, look.length, look.width}}, blade);
  // A diamond turned on its edge makes the point.
  AddPart(at, "Tip", kBox, {{0, 0.18f + look.length, 0}, {45, 0, 0}, {0.05f, look.width * 0.7f, look.width * 0.7f}},
          blade);
  if (look.glow.a > 0)
    AddPart(at, "Glow", kBox, {{0, mid, 0}, {}, {0.1f, look.length * 1.06f, look.width * 1.5f}},
            Glow(look.glow, std::string(look.name) + "Glow"));
  // The rotation's sign flips with the side, so both wings tilt their outer ends up towards the
  // blade's point.
  if (look.wings)
    for (float side : {-1.0f, 1.0f})
      AddPart(at, side < 0 ? "WingR" : "WingL", kBox,
              {{0, 0.24f, side * 0.3f}, {-side * 35, 0, 0}, {0.06f, 0.1f, 0.32f}}, guard);
  root->SetActive(false);
  return root;
}
}  // namespace

std::vector<GameObject*> BuildHeroWeapons(Transform* hand) {
  std::vector<GameObject*> weapons;
  for (const WeaponLook& look : kTiers) weapons.push_back(BuildWeapon(hand, look));
  return weapons;
}

// The shells hang from the hand rather than from the weapons, so one can show whether or not its
// weapon is active.
std::vector<GameObject*> BuildHeroWeaponGlows(Transform* hand) {
  std::vector<GameObject*> glows;
  for (const WeaponLook& look : kTiers) {
    GameObject* root = AddPivot(hand, std::string(look.name) + "Flash", {0, 0, 0});
    // A white-hot shell a little larger than the whole sword, guard and blade.
    const auto flash = Glow({1, 0.96f, 0.75f, 0.95f}, std::string(look.name) + "Flash");
    // The same centre as the blade's, so the extra length is shared by both ends: the iron sword's
    // shell is 0.9 * 1.15 = 1.035 long and reaches 0.0675 past each end of the blade.
    const float mid = 0.18f + look.length * 0.5f;
    AddPart(&root->transform, "Blade", kBox, {{0, mid, 0}, {}, {0.16f, look.length * 1.15f, look.width * 2.2f}}, flash);
    AddPart(&root->transform, "Guard", kBox, {{0, 0.14f, 0}, {}, {0.16f, 0.14f, look.guardWidth * 1.4f}}, flash);
    root->SetActive(false);
    glows.push_back(root);
  }
  return glows;
}

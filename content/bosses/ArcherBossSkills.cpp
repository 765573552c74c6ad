/*
 * Builds the archer boss's four skills as pairs of a floor marking and its arrows. The fan and the
 * ultimate's disc are pieces built once on the boss, and their arrows come from separate
 * templates; the diving arrow and the ring lane carry their arrow inside the marking, linked
 * through AttackEffect. FlyingArrow makes the arrows that travel level, and ArrowModel gives all
 * of them their look. The templates switch their root off before adding components, so that links
 * are complete before the first showing.
 */
#include "content/bosses/ArcherBossSkills.h"

#include "bosses/skills/AroundArrowAttack.h"
#include "bosses/skills/AroundArrowReady.h"
#include "bosses/skills/RandomArrowAttack.h"
#include "bosses/skills/RandomArrowReady.h"
#include "bosses/skills/SpreadArrow.h"
#include "bosses/skills/SpreadReady.h"
#include "bosses/skills/UltArrow.h"
#include "bosses/skills/UltArrowAttack.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/enemies/EnemyBodyParts.h"
#include "content/markings/MarkingParts.h"
#include "content/markings/Markings.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

namespace {
// The archer's markings in its own teal, so that its arrows read apart from the knight's blows.
const MarkingTint kArcherTint{{0.2f, 0.95f, 0.85f, 0.95f}, {0.1f, 0.6f, 0.55f, 0.22f}, {0.2f, 1, 0.85f, 0.5f}};
const MarkingTint kUltTint{{1, 0.85f, 0.25f, 0.95f}, {0.9f, 0.6f, 0.1f, 0.2f}, {1, 0.75f, 0.2f, 0.45f}};
constexpr Color kShaft{0.95f, 0.85f, 0.55f, 1};
constexpr Color kHead{0.3f, 1, 0.9f, 1};

// An arrow lying along its own +z: a glowing head, the shaft and the fletching.
void ArrowModel(GameObject& root, float length, Color head, const char* name) {
  // The arrow is centred on its root: at length 2.4 the head sits at z = 1.2 and the fletching at
  // -1.08.
  AddPart(&root.transform, "Shaft", kBox, {{}, {}, {0.14f, 0.14f, length}}, Lit(kShaft, name));
  AddPart(&root.transform, "Head", kCapsule, {{0, 0, length * 0.5f}, {90, 0, 0}, {0.3f, 0.25f, 0.3f}},
          Glow(head, name));
  AddPart(&root.transform, "Fletching", kBox, {{0, 0, -length * 0.45f}, {}, {0.45f, 0.05f, 0.4f}},
          Lit({0.7f, 0.1f, 0.15f, 1}, name));
}

// A flying arrow: a kinematic body (triggers meet walls only on a body) and a hit spark that flies free.
template <class Kind>
Kind* FlyingArrow(GameObject& root, float length, Color head, const char* name) {
  // Switched off first, so that the creation steps of the components below wait until the arrow is
  // shown, when AttackEffect is already set.
  root.SetActive(false);
  root.AddComponent<Rigidbody>()->isKinematic = true;
  auto* volume = root.AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = 0.6f;
  ArrowModel(root, length, head, name);
  auto* arrow = root.AddComponent<Kind>();
  arrow->AttackEffect = BossBurst(&root.transform, "Hit", 1.5f, head, 0.5f);
  return arrow;
}

// A fan of 90 degrees on the floor ahead of the owner, its fill growing from the owner outward.
MarkingPicture FanPicture(Transform* owner, float radius, const MarkingTint& tint) {
  const Mesh mesh = Mesh::Sector(90);
  // The scale is the full width, so radius 25 gives 50. The sector's point stays on the owner.
  const float diameter = radius * 2;
  GameObject* root = FlatShape(owner, "Plate", mesh, tint.plate, 1);
  root->transform.localPosition = Vector3(0, -kFloorBelowOwner, 0);
  root->transform.localRotation = kFlat;
  root->transform.localScale = Vector3(diameter, diameter, 1);
  // A child of the scaled plate, so at its own scale of 1 the fill covers the plate exactly,
  // whatever the radius.
  GameObject* fill = FlatShape(&root->transform, "Fill", mesh, tint.fill, 2);
  return {root, fill};
}
}  // namespace

GameObject* BuildArrowFan(Transform* boss, float radius) {
  GameObject* root = PieceRoot(boss, "SpreadReady");
  // The marking gets the fill alone; its arrows are cloned from FanArrowTemplate.
  const MarkingPicture fan = FanPicture(&root->transform, radius, kArcherTint);
  root->AddComponent<SpreadReady>()->ReadyEffect = fan.fill;
  return root;
}

GameObject* BuildUltimateDisc(Transform* boss, float diameter) {
  GameObject* root = PieceRoot(boss, "UltArrow");
  const MarkingPicture disc = RoundPicture(&root->transform, "Plate", diameter, kUltTint);
  // Hung from the disc's root, so it takes the disc's place and size and needs none of its own.
  FlatShape(&disc.root->transform, "Star", Mesh::Sector(360, 0.45f), kUltTint.plate, 1);
  root->AddComponent<UltArrow>()->ReadyEffect = disc.fill;
  return root;
}

Prefab FanArrowTemplate() {
  return {"SpreadArrow", [](GameObject& root) { FlyingArrow<SpreadArrow>(root, 2.4f, kHead, "FanArrow"); }};
}

Prefab UltArrowTemplate() {
  return {"UltArrowAttack", [](GameObject& root) {
            FlyingArrow<UltArrowAttack>(root, 1.8f, {1, 0.8f, 0.25f, 1}, "UltArrow");
          }};
}

Prefab DivingArrowTemplate(float diameter) {
  // The diameter is captured by value because this builder runs when the boss clones the template,
  // long after the call has returned.
  return {"RandomArrowReady", [diameter](GameObject& root) {
            root.SetActive(false);
            const MarkingPicture disc = RoundPicture(&root.transform, "Plate", diameter, kArcherTint);
            auto* marking = root.AddComponent<RandomArrowReady>();
            marking->ReadyEffect = disc.fill;

            GameObject* arrow = GameObject::Create("RandomArrowAttack", &root.transform);
            // Off separately from the marking, so that showing the disc does not show the arrow as
            // well.
            arrow->SetActive(false);
            auto* tip = arrow->AddComponent<SphereCollider>();
            tip->isTrigger = true;
            // The hit volume is as wide as the disc: diameter 5 gives radius 2.5. It sits on the
            // arrow, not on the turned model, so the tilt does not affect it.
            tip->radius = diameter * 0.5f;
            // Turned along the dive: nose down and to the right, seen from the side.
            GameObject* model = AddPivot(&arrow->transform, "Model", {0, 0, 0});
            // The right-hand turn applies first: +z is pitched 60 degrees down, then swung round
            // to +x, which leaves the nose pointing along about (0.5, -0.87, 0).
            model->transform.localRotation = Math::Euler(0, 90, 0) * Math::Euler(60, 0, 0);
            ArrowModel(*model, 5, kHead, "DivingArrow");
            auto* dive = arrow->AddComponent<RandomArrowAttack>();
            // Built on the marking rather than on the arrow, so that switching the arrow off does
            // not take the landing burst with it.
            dive->AttackEffect = BossBurst(&root.transform, "Landing", diameter * 0.5f, kHead, 0.6f);
            marking->AttackEffect = arrow;
          }};
}

Prefab RingLaneTemplate(float length, float width) {
  return {"AroundArrowReady", [length, width](GameObject& root) {
            root.SetActive(false);
            MarkingPicture lane = StripPicture(&root.transform, "Plate", length, width, 0, kArcherTint);
            // The strip stays on for good; the outer root is what gets shown and hidden.
            lane.root->SetActive(true);
            auto* marking = root.AddComponent<AroundArrowReady>();
            marking->ReadyEffect = lane.fill;
            GameObject* arrow = GameObject::Create("AroundArrowAttack", &root.transform);
            // FlyingArrow also switches this inner arrow off, so the lane can be shown before its
            // arrow.
            FlyingArrow<AroundArrowAttack>(*arrow, 2.4f, kHead, "RingArrow");
            marking->AttackEffect = arrow;
          }};
}

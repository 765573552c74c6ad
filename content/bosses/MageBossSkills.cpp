/*
 * Assembles the mage's floor markings and the spells that belong to them, and sets their sizes,
 * links and starting states. Two builders create their objects at once under the boss; the other
 * four return a Prefab whose stored lambda does the building later, on the root handed to it. The
 * usual pattern is a tinted plate whose fill goes to the marking script as ReadyEffect, plus a
 * switched-off attack object with a trigger sphere, which the marking keeps as AttackEffect or in
 * Shocks. The burst departs from this: its disc and its shot are built separately, and the boss
 * receives both.
 */
#include "content/bosses/MageBossSkills.h"

#include <algorithm>

#include "bosses/skills/BurstAttack.h"
#include "bosses/skills/BurstReady.h"
#include "bosses/skills/MeteorBigAttack.h"
#include "bosses/skills/MeteorReady.h"
#include "bosses/skills/MeteorSmallAttack.h"
#include "bosses/skills/MeteorSmallReady.h"
#include "bosses/skills/QuakeAttack.h"
#include "bosses/skills/QuakeReady.h"
#include "bosses/skills/RotateAttack.h"
#include "bosses/skills/RotateReady.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/enemies/EnemyBodyParts.h"
#include "content/markings/MarkingParts.h"
#include "content/markings/Markings.h"
#include "enemies/markings/DeactiveAndSetparent.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

namespace {
// The mage's markings burn orange like its fire, its burst and orbs glow violet.
const MarkingTint kFireTint{{1, 0.5f, 0.1f, 0.95f}, {1, 0.35f, 0.05f, 0.22f}, {1, 0.55f, 0.1f, 0.5f}};
const MarkingTint kArcaneTint{{0.8f, 0.35f, 1, 0.95f}, {0.55f, 0.2f, 0.9f, 0.22f}, {0.75f, 0.35f, 1, 0.5f}};
constexpr Color kFire{1, 0.45f, 0.1f, 1};
constexpr Color kArcane{0.75f, 0.4f, 1, 1};

// A glowing ball with a halo, `size` across.
void Fireball(Transform* parent, float size, Color color, const char* name) {
  // The core keeps the colour's own alpha, while the halo takes just its red, green and blue at a
  // fixed 0.35, so the ball shows through it.
  AddPart(parent, "Core", kSphere, {{}, {}, Vector3(size)}, Glow(color, name));
  AddPart(parent, "Halo", kSphere, {{}, {}, Vector3(size * 1.6f)}, Glow({color.r, color.g, color.b, 0.35f}, name));
}

// The colour's alpha is ignored: the trail starts at 0.7 and ends at 0 in the same hue, so it
// fades out without shifting colour.
void Trail(GameObject* obj, float width, Color color) {
  auto* trail = obj->AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->startWidth = width;
  trail->startColor = {color.r, color.g, color.b, 0.7f};
  trail->endColor = {color.r, color.g, color.b, 0};
}

// A trigger reports what it overlaps without pushing it, so a spell can pass through what it hits.
SphereCollider* Volume(GameObject* obj, float radius) {
  auto* volume = obj->AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = radius;
  return volume;
}
}  // namespace

// The hit sphere has the disc's own radius, so the marking shows the true reach, while the ball is
// drawn smaller. At diameter 10 the sphere's radius is 5, the core is 4.5 across and the halo 7.2.
GameObject* BuildBigMeteor(Transform* boss, float diameter) {
  GameObject* root = PieceRoot(boss, "MeteorReady");
  const MarkingPicture disc = RoundPicture(&root->transform, "Plate", diameter, kFireTint);
  auto* marking = root->AddComponent<MeteorReady>();
  marking->ReadyEffect = disc.fill;

  GameObject* meteor = GameObject::Create("MeteorBigAttack", &root->transform);
  meteor->SetActive(false);
  Volume(meteor, diameter * 0.5f);
  Fireball(&meteor->transform, diameter * 0.45f, kFire, "BigMeteor");
  Trail(meteor, diameter * 0.4f, kFire);
  auto* big = meteor->AddComponent<MeteorBigAttack>();
  // The burst's home is the marking's root and not the meteor: a child of the meteor would vanish
  // with it once the meteor is switched off.
  big->AttackEffect = BossBurst(&root->transform, "Landing", diameter * 0.7f, kFire, 0.8f);
  big->_Parent = &root->transform;
  marking->AttackEffect = meteor;
  return root;
}

// No AttackEffect is set, since the shots come from BurstShotTemplate, which the boss holds
// itself.
GameObject* BuildBurstDisc(Transform* boss, float diameter) {
  GameObject* root = PieceRoot(boss, "BurstReady");
  const MarkingPicture disc = RoundPicture(&root->transform, "Plate", diameter, kArcaneTint);
  root->AddComponent<BurstReady>()->ReadyEffect = disc.fill;
  return root;
}

// The diameter is captured by value because the lambda runs after this function has returned. The
// root is switched off before anything is added, so a clone is put together unseen. At diameter 4
// the hit radius is 2, equal to the disc's, and the core is 1.4 across.
Prefab SmallMeteorTemplate(float diameter) {
  return {"MeteorSmallReady", [diameter](GameObject& root) {
            root.SetActive(false);
            const MarkingPicture disc = RoundPicture(&root.transform, "Plate", diameter, kFireTint);
            auto* marking = root.AddComponent<MeteorSmallReady>();
            marking->ReadyEffect = disc.fill;
            GameObject* meteor = GameObject::Create("MeteorSmallAttack", &root.transform);
            meteor->SetActive(false);
            Volume(meteor, diameter * 0.5f);
            Fireball(&meteor->transform, diameter * 0.35f, kFire, "SmallMeteor");
            Trail(meteor, diameter * 0.3f, kFire);
            meteor->AddComponent<MeteorSmallAttack>()->AttackEffect =
                BossBurst(&root.transform, "Landing", diameter * 0.5f, kFire, 0.6f);
            marking->AttackEffect = meteor;
          }};
}

Prefab QuakeLaneTemplate(float length, float width, int shocks) {
  return {"QuakeReady", [length, width, shocks](GameObject& root) {
            root.SetActive(false);
            MarkingPicture lane = StripPicture(&root.transform, "Plate", length, width, 0, kFireTint);
            lane.root->SetActive(true);
            auto* marking = root.AddComponent<QuakeReady>();
            marking->ReadyEffect = lane.fill;
            // Shocks laid along the lane from the boss outward, each a jagged rock bursting from the floor.
            for (int i = 0; i < shocks; ++i) {
              // Puts the shock at the middle of its equal share of the lane. With length 24 and 6
              // shocks the centres lie at 2, 6, 10 and so on up to 22. The radius below is then
              // max(1.44, 2.2) = 2.2, so spheres 4 apart overlap by 0.4. With no shocks the loop
              // is skipped and nothing is divided by zero.
              const float along = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(shocks);
              GameObject* shock = GameObject::Create("QuakeAttack", &root.transform);
              shock->transform.localPosition = Vector3(0, -kFloorBelowOwner, along);
              shock->SetActive(false);
              // Neighbouring shocks overlap: nowhere along the lane is safe.
              Volume(shock, std::max(width * 0.6f, length / static_cast<float>(shocks) * 0.55f));
              AddPart(&shock->transform, "Rock", kBox, {{0, 0.6f, 0}, {20, 35, 15}, {width * 0.7f, 1.6f, width * 0.7f}},
                      Lit({0.45f, 0.3f, 0.22f, 1}, "QuakeRock"));
              AddPart(&shock->transform, "Crack", Mesh::Ring(0.6f),
                      {{0, 0.05f, 0}, {90, 0, 0}, {width * 1.4f, width * 1.4f, 1}}, Glow(kFire, "QuakeCrack"));
              shock->AddComponent<QuakeAttack>();
              auto* back = shock->AddComponent<DeactiveAndSetparent>();
              back->Timer = 0.5f;
              back->Parent = &root;
              // Pushed from the boss outward, so the order in Shocks is also the order of
              // distance.
              marking->Shocks.push_back(shock);
            }
          }};
}

// The hit radius of 0.7 nearly matches the visible halo, which is 0.9 * 1.6 = 1.44 across.
Prefab BurstShotTemplate() {
  return {"BurstAttack", [](GameObject& root) {
            root.SetActive(false);
            root.AddComponent<Rigidbody>()->isKinematic = true;
            Volume(&root, 0.7f);
            Fireball(&root.transform, 0.9f, kArcane, "BurstShot");
            Trail(&root, 0.6f, kArcane);
            root.AddComponent<BurstAttack>()->AttackEffect = BossBurst(&root.transform, "Hit", 1.5f, kArcane, 0.5f);
          }};
}

// Unlike the meteors, the orb hits within its halo and not over the whole disc: at diameter 3 the
// hit radius is 1.2, the halo is 2.4 across and the disc 3.
Prefab OrbTemplate(float diameter) {
  return {"RotateReady", [diameter](GameObject& root) {
            root.SetActive(false);
            const MarkingPicture disc = RoundPicture(&root.transform, "Plate", diameter, kArcaneTint);
            auto* marking = root.AddComponent<RotateReady>();
            marking->ReadyEffect = disc.fill;
            GameObject* orb = GameObject::Create("RotateAttack", &root.transform);
            orb->SetActive(false);
            Volume(orb, diameter * 0.4f);
            Fireball(&orb->transform, diameter * 0.5f, kArcane, "Orb");
            Trail(orb, diameter * 0.4f, kArcane);
            auto* attack = orb->AddComponent<RotateAttack>();
            // The flash is a child of the orb, so it travels with it and can show only while the
            // orb is active.
            GameObject* flash = GameObject::Create("Hit", &orb->transform);
            ParticleSystem* sparks = AddOneShotBurst(flash, 14, {0.2f, 0.4f});
            sparks->shape = ParticleShape::Sphere;
            sparks->startSpeed = {3, 6};
            sparks->startSize = {0.3f, 0.6f};
            sparks->startColor = kArcane;
            sparks->startColorAlt = Color::White();
            sparks->sprite = Sprite{SpriteShape::Spark};
            flash->SetActive(false);
            attack->attackEffect = flash;
            marking->AttackEffect = orb;
          }};
}

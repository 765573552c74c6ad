/*
 * Assembles the spear boss's markings and blows: a lane with a wave running out of it, a smash on
 * a disc, and a whirlwind that throws sparks. The lane and the smash are Prefabs whose lambdas
 * build on the root they are given, whereas the whirlwind is built at once under the boss. In all
 * three the marking script gets the plate's fill as ReadyEffect and a switched-off attack object
 * as AttackEffect. Templates also nest: the wave carries those for its sparks and their markings,
 * and the whirlwind's marking carries the one for its own sparks.
 */
#include "content/bosses/SpearBossSkills.h"

#include "bosses/skills/SlashDownAttack.h"
#include "bosses/skills/SlashDownParticleAttack.h"
#include "bosses/skills/SlashDownParticleReady.h"
#include "bosses/skills/SlashDownReady.h"
#include "bosses/skills/SmashDownAttack.h"
#include "bosses/skills/SmashReady.h"
#include "bosses/skills/WhirlWindReady.h"
#include "bosses/skills/WhirldWindAttack.h"
#include "bosses/skills/WhirldWindParticle.h"
#include "content/bosses/KnightBossSkills.h"
#include "content/enemies/EnemyBodyParts.h"
#include "content/markings/MarkingParts.h"
#include "content/markings/Markings.h"
#include "enemies/markings/DeactiveAndSetparent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

namespace {
// The spear's markings crackle storm blue.
const MarkingTint kStormTint{{0.3f, 0.65f, 1, 0.95f}, {0.15f, 0.4f, 0.9f, 0.22f}, {0.35f, 0.7f, 1, 0.5f}};
constexpr Color kSpark{0.4f, 0.8f, 1, 1};
// The whirlwind's sparks hurt less than the boss's own blows.
constexpr float kWhirlSparkDamage = 10;

// Being a trigger, the sphere detects overlaps without blocking movement.
SphereCollider* Volume(GameObject* obj, float radius) {
  auto* volume = obj->AddComponent<SphereCollider>();
  volume->isTrigger = true;
  volume->radius = radius;
  return volume;
}

void SparkBall(GameObject& root, float size, const char* name) {
  AddPart(&root.transform, "Core", kSphere, {{}, {}, Vector3(size)}, Glow(kSpark, name));
  AddPart(&root.transform, "Halo", kSphere, {{}, {}, Vector3(size * 1.8f)}, Glow({0.4f, 0.8f, 1, 0.35f}, name));
  auto* trail = root.AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = size * 0.8f;
  trail->startColor = {0.4f, 0.8f, 1, 0.7f};
  trail->endColor = {0.4f, 0.8f, 1, 0};
}

// Holds just the warning disc; the spark that goes with it is a separate template, so no
// AttackEffect is set.
Prefab SparkMarkingTemplate(float diameter) {
  return {"SlashDownParticleReady", [diameter](GameObject& root) {
            root.SetActive(false);
            const MarkingPicture disc = RoundPicture(&root.transform, "Plate", diameter, kStormTint);
            root.AddComponent<SlashDownParticleReady>()->ReadyEffect = disc.fill;
          }};
}

// The hit radius comes from the diameter, but the ball is always 1.2 across. At diameter 4 the
// spark hits within 2 units, the area its marking shows and well beyond the ball itself.
Prefab SparkTemplate(float diameter) {
  return {"SlashDownParticleAttack", [diameter](GameObject& root) {
            root.SetActive(false);
            Volume(&root, diameter * 0.5f);
            SparkBall(root, 1.2f, "SlashSpark");
            GameObject* home = GameObject::Create("Home", &root.transform);
            root.AddComponent<SlashDownParticleAttack>()->AttackEffect =
                BossBurst(&home->transform, "Landing", diameter * 0.5f, kSpark, 0.5f);
          }};
}
}  // namespace

Prefab SlashLaneTemplate(float length, float width) {
  return {"SlashDownReady", [length, width](GameObject& root) {
            root.SetActive(false);
            MarkingPicture lane = StripPicture(&root.transform, "Plate", length, width, 0, kStormTint);
            // This sets the picture's own flag only. The root above it is still off, so the lane
            // stays hidden until the root is switched on.
            lane.root->SetActive(true);
            auto* marking = root.AddComponent<SlashDownReady>();
            marking->ReadyEffect = lane.fill;

            // The wave: a crescent of blue light across the lane, on a body of its own so that it meets walls.
            GameObject* wave = GameObject::Create("SlashDownAttack", &root.transform);
            wave->SetActive(false);
            wave->AddComponent<Rigidbody>()->isKinematic = true;
            auto* front = wave->AddComponent<BoxCollider>();
            front->isTrigger = true;
            // The box is a fifth wider than the lane, so it reaches a tenth of the width past
            // either edge: a lane 5 wide gets a front 6 wide.
            front->size = Vector3(width * 1.2f, 3, 1.5f);
            AddPart(&wave->transform, "Crescent", Mesh::Sector(120, 0.75f),
                    {{0, -0.5f, -width * 0.5f}, {90, 0, 0}, {width * 1.6f, width * 1.6f, 1}},
                    Glow({0.45f, 0.8f, 1, 0.85f}, "SlashCrescent"));
            auto* slash = wave->AddComponent<SlashDownAttack>();
            // The burst's home is the lane's root, so that switching off the wave does not hide a
            // burst resting there.
            slash->AttackEffect = BossBurst(&root.transform, "Hit", 2, kSpark, 0.5f);
            // Both templates must get the same diameter, or the marking would no longer show the
            // area the spark hits.
            slash->ParticleTemplate = SparkTemplate(4);
            slash->ParticleReadyTemplate = SparkMarkingTemplate(4);
            // The two holders sit beside the wave and not under it, so what is placed in them
            // stays visible after the wave is switched off.
            slash->ParticleParent = GameObject::Create("Sparks", &root.transform);
            slash->ParticleReadyParent = GameObject::Create("SparkMarkings", &root.transform);
            marking->AttackEffect = wave;
          }};
}

// Disc, hit sphere and flash ring all take their size from the one diameter, so warning and blow
// cover the same circle: a diameter of 6 gives a hit radius of 3.
Prefab SmashTemplate(float diameter) {
  return {"SmashReady", [diameter](GameObject& root) {
            root.SetActive(false);
            const MarkingPicture disc = RoundPicture(&root.transform, "Plate", diameter, kStormTint);
            auto* marking = root.AddComponent<SmashReady>();
            marking->ReadyEffect = disc.fill;
            GameObject* smash = GameObject::Create("SmashDownAttack", &root.transform);
            smash->SetActive(false);
            Volume(smash, diameter * 0.5f);
            // The ring is turned flat and raised 0.05 above the floor, so that the two surfaces do
            // not flicker through each other.
            AddPart(&smash->transform, "Flash", Mesh::Ring(0.5f),
                    {{0, -kFloorBelowOwner + 0.05f, 0}, {90, 0, 0}, {diameter, diameter, 1}},
                    Glow(kSpark, "SmashFlash"));
            AddPart(&smash->transform, "Bolt", kCylinder, {{0, 2, 0}, {}, {0.5f, 3, 0.5f}},
                    Glow({0.7f, 0.9f, 1, 0.8f}, "SmashBolt"));
            smash->AddComponent<SmashDownAttack>();
            auto* back = smash->AddComponent<DeactiveAndSetparent>();
            back->Timer = 0.3f;
            back->Parent = &root;
            marking->AttackEffect = smash;
          }};
}

GameObject* BuildWhirlwind(Transform* boss, float diameter) {
  GameObject* root = PieceRoot(boss, "WhirlWindReady");
  const MarkingPicture disc = RoundPicture(&root->transform, "Plate", diameter, kStormTint);
  auto* marking = root->AddComponent<WhirlWindReady>();
  marking->ReadyEffect = disc.fill;

  GameObject* whirl = GameObject::Create("WhirldWindAttack", &root->transform);
  whirl->SetActive(false);
  // The hit sphere is narrower than the marked disc: at diameter 10 it reaches 3.5 units, while
  // the disc reaches 5.
  Volume(whirl, diameter * 0.35f);
  for (int ring = 0; ring < 3; ++ring) {
    // The rings widen as they rise, which gives the funnel its shape. At diameter 10 they are 3.5,
    // 5.5 and 7.5 across, at heights -0.5, 1.7 and 3.9.
    const float size = diameter * (0.35f + 0.2f * static_cast<float>(ring));
    AddPart(&whirl->transform, "Funnel", Mesh::Ring(0.85f),
            {{0, -0.5f + 2.2f * static_cast<float>(ring), 0}, {90, 0, 0}, {size, size, 1}},
            Glow({0.45f, 0.8f, 1, 0.6f}, "WhirlFunnel"));
  }
  AddPart(&whirl->transform, "Column", kCylinder, {{0, 2, 0}, {}, {diameter * 0.25f, 3.5f, diameter * 0.25f}},
          Glow({0.5f, 0.85f, 1, 0.25f}, "WhirlColumn"));
  whirl->AddComponent<WhirldWindAttack>();
  marking->AttackEffect = whirl;
  // The lambda captures nothing: its sizes are fixed, so the sparks do not grow with the
  // whirlwind's diameter. The hit radius of 0.8 closely follows the halo, which is 0.9 * 1.8 =
  // 1.62 across.
  marking->AttackParticleTemplate = {"WhirldWindParticle", [](GameObject& spark) {
                                       spark.SetActive(false);
                                       Volume(&spark, 0.8f);
                                       SparkBall(spark, 0.9f, "WhirlSpark");
                                       auto* s = spark.AddComponent<WhirldWindParticle>();
                                       s->damage = kWhirlSparkDamage;
                                       GameObject* home = GameObject::Create("Home", &spark.transform);
                                       s->AttackEffect = BossBurst(&home->transform, "Hit", 1.5f, kSpark, 0.4f);
                                     }};
  return root;
}

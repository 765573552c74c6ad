/*
 * Builds the knight boss's four skills, plus a burst and a wind-up glow that other bosses use too.
 * Each skill is a floor marking whose ReadyEffect is the growing fill and whose AttackEffect is
 * the piece that hurts. The sweep, the charge and the hole are built once on the boss, while the
 * push lane and the hole's lasting field are templates to be cloned. The attack pieces start
 * switched off and are reached through their marking, so a marking without its AttackEffect link
 * would leave its attack unreachable.
 */
#include "content/bosses/KnightBossSkills.h"

#include "bosses/skills/DashAttack.h"
#include "bosses/skills/DashReady.h"
#include "bosses/skills/HoleAttack.h"
#include "bosses/skills/HoleEffect.h"
#include "bosses/skills/HoleReady.h"
#include "bosses/skills/PushAttack.h"
#include "bosses/skills/PushReady.h"
#include "bosses/skills/PushSubAttack.h"
#include "bosses/skills/SlashAroundAttack.h"
#include "bosses/skills/SlashAroundReady.h"
#include "bosses/skills/fastEffect.h"
#include "content/enemies/EnemyBodyParts.h"
#include "content/markings/MarkingParts.h"
#include "content/markings/Markings.h"
#include "enemies/markings/DeactiveAndSetparent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/GameObject.h"

namespace {
// The boss's markings burn deeper than the knights': a dark red plate under a hot fill.
const MarkingTint kBossTint{{1, 0.12f, 0.08f, 0.95f}, {0.9f, 0.1f, 0.06f, 0.25f}, {1, 0.28f, 0.05f, 0.55f}};
const MarkingTint kHoleTint{{0.75f, 0.2f, 1, 0.95f}, {0.4f, 0.05f, 0.6f, 0.3f}, {0.55f, 0.1f, 0.85f, 0.6f}};
constexpr Color kSteelGlow{0.85f, 0.92f, 1, 0.9f};
}  // namespace

GameObject* BossBurst(Transform* home, const char* name, float size, Color color, float time) {
  // A burst is one flat ring on the burst itself and a spray of sparks on a child, so switching
  // the burst object switches both.
  GameObject* burst = GameObject::Create(name, home);
  auto* back = burst->AddComponent<DeactiveAndSetparent>();
  back->Timer = time;
  // The home is where the burst is built and also the Parent it is given to go back to, so the
  // home has to outlive it.
  back->Parent = home->gameObject;
  ParticleSystem* ring = AddOneShotBurst(burst, 1, {0.3f, 0.3f});
  ring->shape = ParticleShape::Point;
  // No speed and a point shape keep the single ring centred on the hit; it spreads by size alone.
  ring->startSpeed = {0, 0};
  ring->startSize = {size, size};
  ring->endSize = 2.2f;
  // The ring is made opaque whatever alpha the caller passes, while the sparks below keep the
  // caller's alpha for their first colour.
  ring->startColor = ring->startColorAlt = Color(color.r, color.g, color.b, 1);
  ring->sprite = Sprite{SpriteShape::Ring};
  ring->renderMode = ParticleRenderMode::Horizontal;
  GameObject* sprayObj = GameObject::Create("Sparks", &burst->transform);
  ParticleSystem* spray = AddOneShotBurst(sprayObj, 26, {0.3f, 0.7f});
  spray->shape = ParticleShape::Sphere;
  spray->radius = 0.4f;
  // Sparks scale with the burst: size 3 throws them at 4.5 to 9, size 1.5 at 2.25 to 4.5.
  spray->startSpeed = {size * 1.5f, size * 3};
  spray->drag = 3;
  spray->gravity = 10;
  spray->startSize = {0.4f, 0.9f};
  spray->startRotation = {0, 360};
  spray->startColor = color;
  spray->startColorAlt = Color(1, 0.95f, 0.7f, 1);
  spray->endSize = 0.2f;
  spray->sprite = Sprite{SpriteShape::Spark};
  burst->SetActive(false);
  return burst;
}

GameObject* BuildSweep(Transform* boss, float radius) {
  GameObject* root = PieceRoot(boss, "SlashAroundReady");
  const MarkingPicture disc = RoundPicture(&root->transform, "Plate", radius * 2, kBossTint);
  auto* marking = root->AddComponent<SlashAroundReady>();
  marking->ReadyEffect = disc.fill;

  // Turned upright by the marking at each showing: its local z is then the vertical, its x the blade's length.
  GameObject* attack = GameObject::Create("SlashAroundAttack", boss);
  // The blade hangs from the boss, beside the marking and not under it, so hiding the marking does
  // not hide the blade.
  attack->SetActive(false);
  auto* blade = attack->AddComponent<BoxCollider>();
  blade->isTrigger = true;
  // Centred on the boss, the blade reaches the full radius on both sides: radius 6 gives a box 12
  // long whose ends run along the disc's rim.
  blade->size = Vector3(radius * 2, 3, 3);
  AddPart(&attack->transform, "Blade", kBox, {{0, 0, -0.7f}, {}, {radius * 2, 0.7f, 0.08f}},
          Glow(kSteelGlow, "SweepBlade"));
  GameObject* effect = GameObject::Create("Effect", &attack->transform);
  auto* back = effect->AddComponent<DeactiveAndSetparent>();
  back->Timer = 0.4f;
  back->Parent = attack;
  AddPart(&effect->transform, "Slash", Mesh::Ring(0.72f), {{0, 0, -0.88f}, {}, {radius * 2, radius * 2, 1}},
          Glow({1, 0.85f, 0.7f, 0.8f}, "SweepSlash"));
  // Off on its own, so that the slash ring does not appear merely because the blade is shown.
  effect->SetActive(false);
  attack->AddComponent<SlashAroundAttack>()->Effect = effect;
  marking->AttackEffect = attack;
  return root;
}

GameObject* BuildCharge(Transform* boss, BossMove* owner, float length, float width) {
  // The strip's root carries the marking itself, so this root is both the picture and the object
  // returned.
  const MarkingPicture lane = StripPicture(boss, "DashReady", length, width, 0, kBossTint);
  auto* marking = lane.root->AddComponent<DashReady>();
  marking->ReadyEffect = lane.fill;

  GameObject* attack = GameObject::Create("DashAttack", boss);
  // A child of the boss, so the ram travels with the charge. Its box is 3.5 deep and covers 0.85
  // to 4.35 ahead of the boss's centre.
  attack->transform.localPosition = Vector3(0, 0, 2.6f);
  attack->SetActive(false);
  auto* front = attack->AddComponent<BoxCollider>();
  front->isTrigger = true;
  // The ram is narrower than the lane it is announced by: a lane 5 wide gives a box 4 wide,
  // leaving 0.5 free on each side.
  front->size = Vector3(width * 0.8f, 3, 3.5f);
  AddPart(&attack->transform, "Ram", Mesh::Sector(110, 0.55f), {{0, -0.6f, 0}, {90, 0, 0}, {5, 5, 1}},
          Glow({1, 0.55f, 0.25f, 0.7f}, "ChargeRam"));
  auto* dash = attack->AddComponent<DashAttack>();
  // The charge acts on the boss itself, so the attack needs the owner as well as its own object.
  dash->Boss = owner;
  dash->AttackEffect = BossBurst(&attack->transform, "WallHit", 3, {1, 0.5f, 0.2f, 1}, 0.8f);
  // Speed lines streaming back past the boss.
  static constexpr float kLines[][2] = {{-1.6f, 0.6f}, {1.6f, 0.6f}, {-0.9f, 2.4f}, {0.9f, 2.4f}, {0, 3.2f}};
  for (const auto& at : kLines) {
    GameObject* line = GameObject::Create("fastEffect", &attack->transform);
    // The first number is the sideways offset and the second the height, lowered by 1.5. With the
    // ram 2.6 ahead, -4 puts a streak's middle 1.4 behind the boss's centre, and its length of 5
    // runs from 3.9 behind to 1.1 ahead.
    line->transform.localPosition = Vector3(at[0], at[1] - 1.5f, -4);
    AddPart(&line->transform, "Streak", kBox, {{}, {}, {0.12f, 0.12f, 5}}, Glow({1, 1, 1, 0.65f}, "SpeedLine"));
    auto* streak = line->AddComponent<fastEffect>();
    streak->parentObj = attack;
    streak->timer = 1.2f;
    line->SetActive(false);
    dash->fastEffect.push_back(line);
  }
  marking->AttackEffect = attack;
  return lane.root;
}

namespace {
Prefab HoleFieldTemplate(float diameter) {
  return {"HoleField", [diameter](GameObject& root) {
            auto* area = root.AddComponent<SphereCollider>();
            area->isTrigger = true;
            area->radius = diameter * 0.5f;
            // Only its radius is read: the field hurts by its own check once a second.
            area->SetEnabled(false);
            // The disc lies 0.04 above the root and the rim 0.05, so that the two flat shapes do
            // not flicker through each other.
            AddPart(&root.transform, "Field", Mesh::Primitive(PrimitiveType::Disc),
                    {{0, 0.04f, 0}, {90, 0, 0}, {diameter, diameter, 1}},
                    Glow({0.35f, 0.05f, 0.55f, 0.55f}, "HoleField"));
            AddPart(&root.transform, "Rim", Mesh::Ring(0.9f), {{0, 0.05f, 0}, {90, 0, 0}, {diameter, diameter, 1}},
                    Glow({0.8f, 0.3f, 1, 0.8f}, "HoleFieldRim"));
            // Added after the collider, so that the radius is there whenever the field looks for
            // it.
            root.AddComponent<HoleEffect>();
          }};
}
}  // namespace

GameObject* BuildFallingHole(Transform* boss, float diameter) {
  GameObject* root = PieceRoot(boss, "HoleReady");
  const MarkingPicture disc = RoundPicture(&root->transform, "Plate", diameter, kHoleTint);
  auto* marking = root->AddComponent<HoleReady>();
  marking->ReadyEffect = disc.fill;

  // The falling piece hangs under the marking, so it can show only while the marking is shown or
  // after it has been moved out.
  GameObject* attack = GameObject::Create("HoleAttack", &root->transform);
  attack->SetActive(false);
  auto* body = attack->AddComponent<SphereCollider>();
  body->isTrigger = true;
  // The hit volume stays inside the disc: diameter 10 gives a radius of 4 against the disc's 5.
  // The field left behind uses the full diameter.
  body->radius = diameter * 0.4f;
  AddPart(&attack->transform, "Core", kSphere, {{}, {}, {diameter * 0.7f, diameter * 0.3f, diameter * 0.7f}},
          Lit({0.05f, 0.02f, 0.08f, 1}, "HoleCore"));
  AddPart(&attack->transform, "Halo", Mesh::Ring(0.7f), {{}, {90, 0, 0}, {diameter, diameter, 1}},
          Glow({0.75f, 0.25f, 1, 0.9f}, "HoleHalo"));
  auto* hole = attack->AddComponent<HoleAttack>();
  hole->AttackEffect = BossBurst(&attack->transform, "Landing", diameter * 0.6f, {0.7f, 0.3f, 1, 1}, 1);
  // Kept as a template rather than a built piece, so that a field is a separate object from the
  // hole that leaves it.
  hole->FieldEffectTemplate = HoleFieldTemplate(diameter);
  // The link back to the marking, so the attack can find it even when it no longer hangs from it.
  hole->Parent_HoleReady = root;
  marking->AttackEffect = attack;
  return root;
}

Prefab PushLaneTemplate() {
  return {"PushReady", [](GameObject& root) {
            // Its creation step waits for its first showing, after the boss has armed it.
            root.SetActive(false);
            GameObject* plate = GameObject::Create("Plate", &root.transform);
            // The lane is stretched through its root's scale, with local y along its length. Half
            // a unit forward makes the plate run from 0 to 1, so the lane starts at its pivot and
            // not half behind it.
            plate->transform.localPosition = Vector3(0, 0.5f, 0);
            AddFlatPicture(plate, Mesh::Primitive(PrimitiveType::Quad), kBossTint.plate, 1);
            // An empty pivot at the lane's start, with the bar set half a unit ahead of it.
            // Scaling the pivot's y then grows the fill from the near end: at 0.4 it covers 0 to
            // 0.4, which is 4 units of a lane 10 long.
            GameObject* fill = GameObject::Create("Fill", &root.transform);
            GameObject* bar = GameObject::Create("Bar", &fill->transform);
            bar->transform.localPosition = Vector3(0, 0.5f, 0);
            AddFlatPicture(bar, Mesh::Primitive(PrimitiveType::Quad), kBossTint.fill, 2);

            // The wave: a crest across the lane, on a body of its own so that it meets the walls.
            GameObject* wave = GameObject::Create("PushAttack", &root.transform);
            wave->SetActive(false);
            wave->AddComponent<Rigidbody>()->isKinematic = true;
            auto* front = wave->AddComponent<BoxCollider>();
            front->isTrigger = true;
            // Sizes are shares of the stretched lane: at 3 by 10 this box is 3 wide, 1.5 along the
            // lane and 2 high.
            front->size = Vector3(1, 0.15f, 2);
            AddPart(&wave->transform, "Crest", kBox, {{0, 0.05f, -0.3f}, {}, {1, 0.06f, 0.5f}},
                    Glow({1, 0.5f, 0.3f, 0.85f}, "PushCrest"));
            auto* push = wave->AddComponent<PushAttack>();
            push->AttackEffect = BossBurst(&wave->transform, "WallHit", 2, {1, 0.45f, 0.2f, 1}, 0.6f);

            // Unscaled against the lane's stretch: a round hit volume at the boss's feet.
            GameObject* sub = GameObject::Create("PushSubAttack", &root.transform);
            // These are the inverses of a stretch of 3 by 10, which keep the radius of 2.2 true.
            // If the lane's scale changes, they have to change with it.
            sub->transform.localScale = Vector3(1.0f / 3, 1.0f / 10, 1);
            auto* feet = sub->AddComponent<SphereCollider>();
            feet->isTrigger = true;
            feet->radius = 2.2f;
            sub->AddComponent<PushSubAttack>();

            // Added to a root that is still off, so the three links below are in place before the
            // marking's creation step runs.
            auto* marking = root.AddComponent<PushReady>();
            marking->ReadyEffect = fill;
            marking->AttackEffect = wave;
            marking->subAttackEffect = sub;
          }};
}

GameObject* BuildWindUpGlow(Transform* boss, float radius, Color color) {
  GameObject* glow = GameObject::Create("WindUpEffect", boss);
  // The root stands 1 above the floor, so -0.9 leaves the ring 0.1 clear of it. Radius 3 gives a
  // ring 6 across.
  AddPart(&glow->transform, "Ring", Mesh::Ring(0.8f), {{0, -0.9f, 0}, {90, 0, 0}, {radius * 2, radius * 2, 1}},
          Glow(color, "WindUpRing"));
  GameObject* embers = GameObject::Create("Embers", &glow->transform);
  ParticleSystem* rise = embers->AddComponent<ParticleSystem>();
  rise->shape = ParticleShape::Sphere;
  rise->radius = radius;
  // A steady stream, not a one-shot burst, so embers keep coming for as long as the glow is shown.
  // With lives of 0.9 s at most, about 27 are alive at once.
  rise->rateOverTime = 30;
  rise->startLifetime = {0.5f, 0.9f};
  rise->startSpeed = {1, 3};
  // Negative gravity pulls the embers upward.
  rise->gravity = -4;
  rise->startSize = {0.3f, 0.6f};
  rise->startColor = Color(color.r, color.g, color.b, 1);
  rise->startColorAlt = Color(1, 0.9f, 0.6f, 1);
  rise->sprite = Sprite{SpriteShape::Spark};
  glow->SetActive(false);
  return glow;
}

/*
 * Builds spearmen as prefabs that attack with a dash. Each gets a strip marking as long as the
 * dash and a trail, and the Whirlwind level also gets a ring of wind with its own trigger volume.
 * BuildSpear leaves the trail and the wind inactive under the root and stores them on the
 * SpearMove. The chase flag is passed on without changing the build.
 */
#include "content/enemies/EnemyRig.h"
#include "content/enemies/KindTemplates.h"
#include "content/hero/HeroParts.h"
#include "content/markings/Markings.h"
#include "enemies/SpearMove.h"
#include "enemies/WhirldWind.h"
#include "enemies/markings/EnemyStraightAttack.h"
#include "host/physics/SphereCollider.h"
#include "host/render/ParticleSystem.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

namespace {
// With this friction a dash launched at 80 units per second runs about 13 units before it dies out at 60 frames
// per second; the marking shows that reach.
constexpr float kFriction = 0.1f;
// Worked out by hand: 80 / 60 is 1.33 units in the first frame, and a speed that loses a tenth per
// frame adds up to 1.33 / 0.1, about 13.3. Nothing ties the two constants together, so a new
// friction needs a new reach.
constexpr float kDashReach = 13;
constexpr float kWhirlRadius = 2;

EnemyTuning Tuning(int level) {
  EnemyTuning t;
  t.MaxSpeed = 8;
  t.Range = level == SpearMove::Whirlwind ? 7.0f : 8.0f;
  t.CannotMoveTimer = 0.6f;
  t.Friction = kFriction;
  t.Indurance = 0.08f;
  t.mass = 1.5f;
  t.radius = 0.5f;
  return t;
}

// The streak behind a dash.
GameObject* DashTrail(GameObject& root) {
  GameObject* obj = GameObject::Create("AttackEffect", &root.transform);
  obj->transform.localPosition = {0, -0.4f, 0};
  auto* trail = obj->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = 1.2f;
  trail->startColor = {1, 0.6f, 0.2f, 0.9f};
  trail->endColor = {1, 0.3f, 0.1f, 0};
  obj->SetActive(false);
  return obj;
}

// A spinning ring of wind around the spearman's feet: a pale ring and a swirl of dust.
GameObject* Whirlwind(GameObject& root) {
  GameObject* obj = GameObject::Create("WhirldWind", &root.transform);
  auto* volume = obj->AddComponent<SphereCollider>();
  volume->isTrigger = true;
  // The same radius sizes the ring, drawn 4 across, and the marking's width, so what is seen
  // matches what is touched.
  volume->radius = kWhirlRadius;
  obj->AddComponent<WhirldWind>();
  AddPart(&obj->transform, "Ring", Mesh::Ring(0.36f), {{0, -0.9f, 0}, {90, 0, 0}, Vector3(kWhirlRadius * 2)},
          Glow({0.75f, 0.95f, 1, 0.55f}, "WhirlRing"));
  auto* swirl = obj->AddComponent<ParticleSystem>();
  swirl->shape = ParticleShape::Circle;
  swirl->radius = kWhirlRadius * 0.8f;
  swirl->rateOverTime = 60;
  swirl->startSpeed = {3, 5};
  swirl->gravity = -4;
  swirl->startSize = {0.3f, 0.6f};
  swirl->startLifetime = {0.3f, 0.5f};
  swirl->startColor = {0.85f, 0.97f, 1, 0.8f};
  swirl->startColorAlt = {0.6f, 0.8f, 0.9f, 0.6f};
  obj->SetActive(false);
  return obj;
}

void BuildSpear(GameObject& root, int level, bool chase, Color accent) {
  const bool whirl = level == SpearMove::Whirlwind;
  const EnemyBody body = BuildSpearBody(&root.transform, accent, whirl);
  auto* spear = root.AddComponent<SpearMove>();
  spear->Level = level;
  spear->IsChase = chase;
  RigEnemy(root, *spear, body, Tuning(level), {1, 0.75f, 0.45f, 0.8f});
  spear->RangeEffect = BuildStripMarking(&root.transform, kDashReach, whirl ? kWhirlRadius * 2 : 1.4f)->gameObject;
  spear->AttackEffect = DashTrail(root);
  // Other levels leave AttackObjects without an entry from here.
  if (whirl) spear->AttackObjects = {Whirlwind(root)};
}
}  // namespace

Prefab SpearTemplate(const char* name, int level, bool chase, Color accent) {
  return Prefab{name, [=](GameObject& root) { BuildSpear(root, level, chase, accent); }};
}

/*
 * Gives a finished body the parts that make it a working enemy. RigEnemy adds physics and
 * navigation to the root and an animator to the model, then joins the two through PoseBody and
 * copies the tuning into the AI component. The body must be built and the AI component created
 * before it is called. AddEnemyClips and PoseBody also stand alone, so a boss with its own clips
 * can share the pose.
 */
#include "content/enemies/EnemyRig.h"

#include "content/enemies/EnemyPose.h"
#include "enemies/AI.h"
#include "host/animation/Animator.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/GameObject.h"

void AddEnemyClips(Animator* animator) {
  struct Entry {
    int value;
    const char* name;
    float length;
    bool loop;
  };
  // The names must match those EnemyPose compares against, since a misspelt one would silently
  // show the standing sway.
  static constexpr Entry kClips[] = {
      {0, "Idle", 1.4f, true},  {1, "Move", 0.6f, true},  {2, "Strike", 0.5f, false},
      {3, "Hit", 0.35f, false}, {4, "Dead", 0.8f, false},
  };
  for (const Entry& e : kClips) animator->AddClip("animation", e.value, AnimationClip{e.name, e.length, e.loop, {}});
}

// Leaves weaponReady at its default, as EnemyBody carries no angles for it.
EnemyPose* PoseBody(GameObject& root, const EnemyBody& body, Animator* animator) {
  auto* pose = root.AddComponent<EnemyPose>();
  pose->animator = animator;
  pose->model = body.model;
  pose->weaponArm = body.weaponArm;
  pose->otherArm = body.otherArm;
  pose->legR = body.legR;
  pose->legL = body.legL;
  pose->weaponRest = body.weaponRest;
  pose->weaponStrike = body.weaponStrike;
  return pose;
}

namespace {
GameObject* BuildTrail(GameObject& root, Color color) {
  GameObject* obj = GameObject::Create("TrailEffect", &root.transform);
  obj->transform.localPosition = {0, -0.7f, 0};
  auto* trail = obj->AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->startWidth = 0.9f;
  trail->startColor = color;
  trail->endColor = {color.r, color.g, color.b, 0};
  // The trail starts switched off; the enemy gets the object through TrailEffect.
  obj->SetActive(false);
  return obj;
}
}  // namespace

void RigEnemy(GameObject& root, AI& enemy, const EnemyBody& body, const EnemyTuning& tuning, Color trail) {
  root.tag = "AI";
  auto* rb = root.AddComponent<Rigidbody>();
  rb->mass = tuning.mass;
  auto* collider = root.AddComponent<CapsuleCollider>();
  collider->radius = tuning.radius;
  // A height of 2 centred on the root reaches down to the feet at -1.
  collider->height = 2;
  root.AddComponent<NavMeshAgent>()->radius = tuning.radius;

  auto* animator = body.model->AddComponent<Animator>();
  AddEnemyClips(animator);
  PoseBody(root, body, animator);

  // Only the bare white parts are handed over, so the coloured cloth keeps its colours during a
  // hit.
  enemy.AllMateirals = body.flashing;
  enemy.TrailEffect = BuildTrail(root, trail);
  enemy.MaxSpeed = tuning.MaxSpeed;
  enemy.Range = tuning.Range;
  enemy.CannotMoveTimer = tuning.CannotMoveTimer;
  enemy.Friction = tuning.Friction;
  enemy.Indurance = tuning.Indurance;
}

/*
 * Gives a boss root its physics, scaled body and animator, then hands the animator and renderers
 * to the boss component once that exists.
 */
#include "content/bosses/BossRig.h"

#include "bosses/BossMove.h"
#include "content/enemies/EnemyRig.h"
#include "content/hero/HeroParts.h"
#include "host/animation/Animator.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"

BossRig BuildBossRig(GameObject& root, float bodyScale, float bodyRadius, EnemyBody (*buildBody)(Transform*)) {
  root.tag = "Boss";
  root.transform.localPosition = Vector3(0, 1, 12);
  auto* rb = root.AddComponent<Rigidbody>();
  rb->mass = 40;
  auto* collider = root.AddComponent<CapsuleCollider>();
  collider->radius = bodyRadius;
  collider->height = 5;

  BossRig rig;
  // Scaling by 2.3 puts the feet 2.3 below the frame; lifting it by 1.3 brings them back to 1
  // below the root.
  rig.frame = AddPivot(&root.transform, "Body", {0, bodyScale - 1, 0});
  rig.frame->transform.localScale = Vector3(bodyScale);
  rig.body = buildBody(&rig.frame->transform);
  rig.animator = rig.body.model->AddComponent<Animator>();
  AddEnemyClips(rig.animator);
  return rig;
}

void AttachBossRig(BossMove& boss, const BossRig& rig) {
  boss._ani = rig.animator;
  // Searches the frame alone, so the markings under the root do not light up with the body.
  rig.frame->GetComponentsInChildren<MeshRenderer>(boss._material, true);
}

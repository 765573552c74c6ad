/*
 * Start looks up the enemy's status, class icon and bar height once; Update then uses them each
 * frame to place the bar over the enemy and fill it. The enemy has to be linked before Start runs,
 * because the lookup is not repeated.
 */
#include "battle/HPScript.h"

#include "enemies/ArcherMove.h"
#include "enemies/KnightMove.h"
#include "enemies/MageMove.h"
#include "enemies/SpearMove.h"
#include "host/animation/Animator.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"

namespace {
constexpr Vector3 kParked{50000, 50000, 50000};

// The icon row of the enemy's kind; -1 for a kind without one.
int ClassOf(const GameObject& enemy) {
  if (enemy.GetComponent<ArcherMove>()) return 0;
  if (enemy.GetComponent<KnightMove>()) return 1;
  if (enemy.GetComponent<MageMove>()) return 2;
  if (enemy.GetComponent<SpearMove>()) return 3;
  return -1;
}
}  // namespace

void HPScript::OnEnable() { transform->SetPosition(kParked); }

void HPScript::Start() {
  camera = Camera::main();
  if (!thisObject) return;
  status = thisObject->GetComponent<ObjectStatus>();
  if (const int row = ClassOf(*thisObject); row >= 0 && EnemyClass) EnemyClass->sprite = EnemyClassSprites[row];
  // A larger model lifts the bar: a scale of 1.5 puts it 5.5 units above the enemy's position.
  if (const Animator* model = thisObject->GetComponentInChildren<Animator>(true))
    y_pos = model->transform->localScale.x + 4;
}

void HPScript::Update() {
  if (!camera || !thisObject) return;
  const Vector3 screen = camera->WorldToScreenPoint(thisObject->transform.position() + Vector3(0, y_pos, 0));
  transform->SetPosition(Vector3(screen.x, screen.y, 0));
  // Read afresh each frame, so a change of health needs no call here: 30 of 120 fills a quarter.
  if (HPFill && status) HPFill->SetFillAmount(status->CurHP / status->MaxHP);
}

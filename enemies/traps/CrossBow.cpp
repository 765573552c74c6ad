/*
 * ShotCor only drives the animator's "animation" value; the arrow leaves when CrossBowShot is
 * called, and CrossBowArrow calls ArrowBack after a hit. Both change the bolt's IsFly, its trail
 * and its parent together, so flight and rest stay consistent. The place at rest comes from Awake,
 * before the first shot detaches the arrow.
 */
#include "enemies/traps/CrossBow.h"

#include "enemies/traps/CrossBowArrow.h"
#include "host/animation/Animator.h"
#include "host/navigation/NavMeshObstacle.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kObstacleDelay = 0.1f;
constexpr float kShootHold = 0.1f;
}  // namespace

void CrossBow::Awake() {
  if (arrow) {
    oriPos = arrow->transform.localPosition;
    arrowParent = arrow->transform.parent();
  }
  _ani = gameObject->GetComponentInChildren<Animator>();
  obstacle = gameObject->GetComponent<NavMeshObstacle>();
}

void CrossBow::OnEnable() {
  // Switched off during a shot, it would come back with the shoot clip restarting and loose a bolt at once.
  if (_ani) _ani->SetInteger("animation", 0);
  StartCoroutine(ObstacleCor());
  StartCoroutine(ShotCor());
}

void CrossBow::OnDisable() {
  if (obstacle) obstacle->SetEnabled(false);
}

Routine CrossBow::ObstacleCor() {
  co_await WaitForSeconds{kObstacleDelay};
  if (obstacle) obstacle->SetEnabled(true);
}

Routine CrossBow::ShotCor() {
  for (;;) {
    // A full cycle lasts Timer plus kShootHold, 2.1 s with the default Timer.
    co_await WaitForSeconds{Timer};
    if (_ani) _ani->SetInteger("animation", 1);
    co_await WaitForSeconds{kShootHold};
    if (_ani) _ani->SetInteger("animation", 0);
  }
}

void CrossBow::CrossBowShot() {
  if (!arrow) return;
  arrow->transform.SetParent(nullptr, true);
  auto* bolt = arrow->GetComponent<CrossBowArrow>();
  if (!bolt) return;
  if (bolt->trailEffect) bolt->trailEffect->SetActive(true);
  bolt->IsFly = true;
}

void CrossBow::ArrowBack() {
  if (!arrow) return;
  if (auto* bolt = arrow->GetComponent<CrossBowArrow>()) {
    if (bolt->trailEffect) bolt->trailEffect->SetActive(false);
    bolt->IsFly = false;
  }
  // The parent comes first, because localPosition is measured from whichever parent is set at that
  // moment.
  arrow->transform.SetParent(arrowParent, true);
  arrow->transform.localPosition = oriPos;
}

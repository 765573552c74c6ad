/*
 * Builds mages as prefabs that attack through circle markings. The level picks the circles'
 * diameter and how many extra ones join the first, and BuildMage hangs them all from the root with
 * the MageMove passed to each.
 */
#include <iterator>

#include "content/enemies/EnemyRig.h"
#include "content/enemies/KindTemplates.h"
#include "content/markings/Markings.h"
#include "enemies/MageMove.h"
#include "enemies/markings/EnemyCircleAttack.h"
#include "host/scene/GameObject.h"

namespace {
// The cross's extra circles, around the first one.
constexpr float kCrossReach = 4.5f;
// With the Cross diameter of 3.5, centres 4.5 apart leave a gap of 1 between the middle circle and
// its neighbours.
constexpr Vector3 kCross[] = {{kCrossReach, 0, 0}, {-kCrossReach, 0, 0}, {0, 0, kCrossReach}, {0, 0, -kCrossReach}};

EnemyTuning Tuning() {
  EnemyTuning t;
  t.MaxSpeed = 5;
  t.Range = 13;
  t.CannotMoveTimer = 0.6f;
  t.Friction = 0.2f;
  t.Indurance = 0.05f;
  return t;
}

float Diameter(int level) {
  switch (level) {
    case MageMove::Normal:
    case MageMove::Remain: return 4;
    case MageMove::Fast: return 3;
    default: return 3.5f;
  }
}

int ExtraCircles(int level) {
  switch (level) {
    // Taken from the table itself, so that j in BuildMage cannot run past kCross when an entry is
    // added or removed.
    case MageMove::Cross: return static_cast<int>(std::size(kCross));
    case MageMove::Fan: return 4;
    case MageMove::Straight:
    case MageMove::Fast: return 3;
    default: return 0;
  }
}

void BuildMage(GameObject& root, int level, Color accent) {
  const EnemyBody body = BuildMageBody(&root.transform, accent);
  auto* mage = root.AddComponent<MageMove>();
  mage->Level = level;
  RigEnemy(root, *mage, body, Tuning(), {0.85f, 0.6f, 1, 0.8f});
  const float diameter = Diameter(level);
  const Prefab remain = RemainEffectTemplate(diameter);
  // Remain alone passes the leftover effect, sized like its circle; other levels pass null.
  mage->RangeEffect =
      BuildCircleMarking(&root.transform, mage, diameter, {}, level == MageMove::Remain ? &remain : nullptr)
          ->gameObject;
  for (int j = 0; j < ExtraCircles(level); ++j) {
    GameObject* circle = BuildCircleMarking(&root.transform, mage, diameter)->gameObject;
    if (level == MageMove::Cross) circle->transform.localPosition = kCross[j];
    mage->RangeObjects.push_back(circle);
  }
}
}  // namespace

Prefab MageTemplate(const char* name, int level, Color accent) {
  return Prefab{name, [=](GameObject& root) { BuildMage(root, level, accent); }};
}

#include "content/enemies/EnemyRig.h"
#include "content/enemies/KindTemplates.h"
#include "enemies/ArcherMove.h"
#include "host/scene/GameObject.h"

namespace {
EnemyTuning Tuning(int level, BulletRow row) {
  EnemyTuning t;
  t.MaxSpeed = 6;
  t.CannotMoveTimer = 0.5f;
  t.Friction = 0.15f;
  t.Indurance = 0.06f;
  t.radius = 0.45f;
  // Fans shoot from closer in, so that the spread can still be dodged; the fast bullet from farthest.
  t.Range = row == BulletRow::Fast ? 16.0f : level == ArcherMove::Normal ? 14.0f : 12.0f;
  return t;
}

void BuildArcher(GameObject& root, int level, BulletRow row, Color accent) {
  const EnemyBody body = BuildArcherBody(&root.transform, accent);
  auto* archer = root.AddComponent<ArcherMove>();
  archer->Level = level;
  archer->BulletIndex = static_cast<int>(row);
  RigEnemy(root, *archer, body, Tuning(level, row), {0.7f, 1, 0.7f, 0.8f});
}
}  // namespace

Prefab ArcherTemplate(const char* name, int level, BulletRow row, Color accent) {
  return Prefab{name, [=](GameObject& root) { BuildArcher(root, level, row, accent); }};
}

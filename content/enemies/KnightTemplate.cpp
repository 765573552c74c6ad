/*
 * Builds knights as prefabs whose object tree is assembled when the prefab's builder runs.
 * BuildKnight makes the body, adds the KnightMove and hands both to RigEnemy, then attaches what
 * the level needs: a marking on the floor, a sweep glow and, for the levels other than Fan, a list
 * of hit pieces. The pieces hang from yawed anchors, so one forward offset serves each direction.
 * Their order in AttackObjects runs outward from the knight.
 */
#include "content/enemies/EnemyRig.h"
#include "content/enemies/KindTemplates.h"
#include "content/hero/HeroParts.h"
#include "content/markings/Markings.h"
#include "enemies/KnightMove.h"
#include "enemies/markings/DeactiveAndSetparent.h"
#include "enemies/markings/EnemyStraightAttack.h"
#include "enemies/markings/EnemySwordAttack.h"
#include "enemies/markings/StraightAttack.h"
#include "host/scene/GameObject.h"

namespace {
constexpr float kFanRadius = 4.5f;
// The line: pieces laid from the knight's feet outward, released one by one.
constexpr int kLinePieces = 5;
// The step is also the length of a piece, so neighbours meet without a gap: the offsets are 1.5,
// 3.5, 5.5, 7.5 and 9.5.
constexpr float kLineStart = 1.5f, kLineStep = 2.0f, kLineWidth = 1.8f;
// The cross: three pieces each way.
constexpr int kCrossWaves = 3;
constexpr float kCrossStart = 2.0f, kCrossStep = 2.0f, kCrossWidth = 1.6f;
constexpr Color kSteel{0.85f, 0.92f, 1, 1};

EnemyTuning Tuning(int level) {
  EnemyTuning t;
  t.MaxSpeed = 7;
  t.CannotMoveTimer = 0.6f;
  t.Friction = 0.2f;
  t.Indurance = 0.12f;
  t.mass = 3;
  t.radius = 0.65f;
  // Each range stays below the marked reach of its level: 3.5 against 4.5, 7 against 10.5, and 5
  // against 7. Lengthening a range or shortening a marking can break that.
  t.Range = level == KnightMove::Fan ? 3.5f : level == KnightMove::Straight ? 7.0f : 5.0f;
  return t;
}

// The sweep's glow on the floor: it flies free where the cut fell and comes home after a moment.
GameObject* Slash(GameObject& root, float radius, float arc) {
  GameObject* slash = GameObject::Create("AttackEffect", &root.transform);
  slash->transform.localPosition = {0, -0.9f, 0};
  slash->transform.localRotation = Math::Euler(90, 0, 0);
  slash->transform.localScale = Vector3(radius * 2, radius * 2, 1);
  AddPart(&slash->transform, "Sweep", Mesh::Sector(arc, 0.35f), {}, Glow({0.8f, 0.9f, 1, 0.85f}, "KnightSweep"));
  auto* back = slash->AddComponent<DeactiveAndSetparent>();
  back->Timer = 0.3f;
  back->Parent = &root;
  slash->SetActive(false);
  return slash;
}

GameObject* Anchor(GameObject& root, float yaw) {
  return AddPivot(&root.transform, "AttackObjectsParent", {0, 0, 0}, {0, yaw, 0});
}

GameObject* Piece(GameObject* anchor, float width, float along, float length) {
  GameObject* piece = BuildHitPiece(&anchor->transform, width, length)->gameObject;
  piece->transform.localPosition = {0, 0, along};
  return piece;
}

void BuildKnight(GameObject& root, int level, Color accent) {
  const EnemyBody body = BuildKnightBody(&root.transform, accent);
  auto* knight = root.AddComponent<KnightMove>();
  knight->Level = level;
  RigEnemy(root, *knight, body, Tuning(level), kSteel);
  if (level == KnightMove::Fan) {
    knight->RangeEffect = BuildSwordMarking(&root.transform, kFanRadius)->gameObject;
    knight->AttackEffect = Slash(root, kFanRadius, 90);
    return;
  }
  knight->AttackEffect = Slash(root, 2.2f, 70);
  if (level == KnightMove::Straight) {
    // The far end is the last offset plus half a piece: 9.5 + 1 = 10.5.
    const float length = kLineStart + kLineStep * kLinePieces - 1;
    knight->RangeEffect = BuildStripMarking(&root.transform, length, kLineWidth)->gameObject;
    GameObject* line = Anchor(root, 0);
    knight->AttackObjectsParent = {line};
    for (int j = 0; j < kLinePieces; ++j)
      knight->AttackObjects.push_back(Piece(line, kLineWidth, kLineStart + kLineStep * j, kLineStep));
    return;
  }
  const float length = kCrossStart + kCrossStep * kCrossWaves - 1;
  knight->RangeEffect = BuildStripMarking(&root.transform, length, kCrossWidth)->gameObject;
  // Starts at 1 because RangeEffect already marks the first direction.
  for (int d = 1; d < 4; ++d)
    knight->RangeObjects.push_back(BuildStripMarking(&root.transform, length, kCrossWidth, 90.0f * d)->gameObject);
  // The anchors must exist before the waves, which index them by d. Piece w * 4 + d hangs from
  // anchor d, so piece 5 is wave 1 at 90 degrees, 4 units out.
  for (int d = 0; d < 4; ++d) knight->AttackObjectsParent.push_back(Anchor(root, 90.0f * d));
  // Wave by wave, each wave one piece in every direction.
  for (int w = 0; w < kCrossWaves; ++w)
    for (int d = 0; d < 4; ++d)
      knight->AttackObjects.push_back(
          Piece(knight->AttackObjectsParent[d], kCrossWidth, kCrossStart + kCrossStep * w, kCrossStep));
}
}  // namespace

Prefab KnightTemplate(const char* name, int level, Color accent) {
  // Level and accent are captured by copy, so the builder can run after this call has returned.
  return Prefab{name, [=](GameObject& root) { BuildKnight(root, level, accent); }};
}

/*
 * Fills in the knight's attack for the engagement cycle. Awake records where the template put the
 * slash and the hit pieces, and Start gives the pieces their damage. WindUp shows the markings,
 * then Strike starts the coroutine for the Level. Slash and pieces are left loose in the world
 * after an attack, so each attack first brings them back to the recorded places.
 */
#include "enemies/KnightMove.h"

#include "enemies/markings/EnemyStraightAttack.h"
#include "enemies/markings/EnemySwordAttack.h"
#include "enemies/markings/StraightAttack.h"
#include "host/physics/Collider.h"

namespace {
constexpr int kCrossDirections = 4;

void ShowLine(GameObject* marking, float fillTime) {
  if (!marking) return;
  // Set before activation, so the marking already has its fill time when it is switched on.
  if (auto* line = marking->GetComponent<EnemyStraightAttack>()) line->AttackReadyTimer = fillTime;
  marking->SetActive(true);
}
}  // namespace

void KnightMove::Awake() {
  if (AttackEffect) {
    Ori_AttackPos = AttackEffect->transform.localPosition;
    Ori_AttackQuat = AttackEffect->transform.localRotation;
  }
  // The fan never lays out pieces, so it needs no recorded positions.
  if (Level == Fan) return;
  AttackObjectOri_pos.resize(AttackObjects.size());
  for (std::size_t j = 0; j < AttackObjects.size(); ++j)
    AttackObjectOri_pos[j] = AttackObjects[j]->transform.localPosition;
}

void KnightMove::Start() {
  AI::Start();
  for (GameObject* piece : AttackObjects)
    if (auto* hit = piece->GetComponent<StraightAttack>()) hit->Damage = Damage;
}

void KnightMove::ActivationExtras() {
  // ReportDeath switches the collider off, so a reused knight needs it back on.
  if (Collider* body = GetComponent<Collider>()) body->SetEnabled(true);
}

Routine KnightMove::WindUp() {
  if (Level == Fan) {
    if (RangeEffect) {
      if (auto* sword = RangeEffect->GetComponent<EnemySwordAttack>()) sword->AttackReadyTimer = AttackCoolTime;
      RangeEffect->SetActive(true);
    }
    co_return;
  }
  ShowLine(RangeEffect, AttackCoolTime);
  if (Level == StraightCross)
    for (GameObject* line : RangeObjects) ShowLine(line, AttackCoolTime);
}

void KnightMove::StrikeAim() {
  if (_rb) _rb->isKinematic = false;
  // Holds the facing once IsAttackReady drops; ChaseCor clears it when the rest between attacks is
  // over.
  IsRotationStop = true;
}

void KnightMove::Strike() {
  // Run as separate coroutines, so ChaseCor goes on counting the rest while pieces still appear.
  // Death stops them, and with them the pieces not yet released.
  if (Level == Fan)
    StartCoroutine(AttackFanCor());
  else if (Level == Straight)
    StartCoroutine(AttackStraightCor());
  else
    StartCoroutine(AttackStraightCrossCor());
}

void KnightMove::HideOnStagger() {
  for (GameObject* line : RangeObjects) line->SetActive(false);
}

void KnightMove::HideAtDeath() {
  if (RangeEffect) RangeEffect->SetActive(false);
  for (GameObject* line : RangeObjects) line->SetActive(false);
  for (GameObject* piece : AttackObjects) piece->SetActive(false);
}

void KnightMove::RestoreAttackEffect() {
  if (!AttackEffect) return;
  AttackEffect->SetActive(false);
  AttackEffect->transform.SetParent(transform, false);
  // The recorded pose is relative to the knight, so it is applied after the reparenting.
  AttackEffect->transform.localRotation = Ori_AttackQuat;
  AttackEffect->transform.localPosition = Ori_AttackPos;
}

void KnightMove::ReleaseAttackEffect() {
  if (!AttackEffect) return;
  AttackEffect->SetActive(true);
  AttackEffect->transform.SetParent(nullptr, true);
}

void KnightMove::LayOut(int piece, int anchor) {
  // Indices are not checked here: piece must lie within the positions Awake recorded, and anchor
  // within AttackObjectsParent.
  GameObject* obj = AttackObjects[piece];
  obj->SetActive(false);
  obj->transform.SetParent(&AttackObjectsParent[anchor]->transform, false);
  obj->transform.localPosition = AttackObjectOri_pos[piece];
}

void KnightMove::Release(int piece) {
  GameObject* obj = AttackObjects[piece];
  // Keeps its world place, so the piece stays put when the knight moves or turns.
  obj->transform.SetParent(nullptr, true);
  obj->SetActive(true);
}

Routine KnightMove::AttackFanCor() {
  RestoreAttackEffect();
  co_await NextFrame{};
  ReleaseAttackEffect();
  co_await NextFrame{};
}

Routine KnightMove::AttackStraightCor() {
  const int n = static_cast<int>(AttackObjects.size());
  // Without an anchor the pieces are released from wherever they are.
  if (!AttackObjectsParent.empty())
    for (int j = 0; j < n; ++j) LayOut(j, 0);
  RestoreAttackEffect();
  co_await NextFrame{};
  ReleaseAttackEffect();
  for (int j = 0; j < n; ++j) {
    // Piece j appears j * 0.2 s after the slash, so the fifth comes at 0.8 s.
    Release(j);
    co_await WaitForSeconds{PieceInterval};
  }
  co_await NextFrame{};
}

Routine KnightMove::AttackStraightCrossCor() {
  // Whole waves only: 12 pieces give 3, and 14 also give 3, with the last two left hidden.
  const int waves = static_cast<int>(AttackObjects.size()) / kCrossDirections;
  const bool laidOut = static_cast<int>(AttackObjectsParent.size()) >= kCrossDirections;
  for (GameObject* piece : AttackObjects) piece->SetActive(false);
  // Piece 6 is wave 1, direction 2, and goes under anchor 2.
  for (int w = 0; w < waves && laidOut; ++w)
    for (int d = 0; d < kCrossDirections; ++d) LayOut(w * kCrossDirections + d, d);
  RestoreAttackEffect();
  co_await NextFrame{};
  ReleaseAttackEffect();
  for (int w = 0; w < waves; ++w) {
    for (int d = 0; d < kCrossDirections; ++d) Release(w * kCrossDirections + d);
    co_await WaitForSeconds{PieceInterval};
  }
  co_await NextFrame{};
}

#pragma once
// The sword knight: walks up, plants a marking that fills over its wind-up, then cuts: a fan in front (the
// marking itself deals the blow), a line of hit pieces running away from it, or four such lines in a cross.
#include <vector>

#include "enemies/EnemyKind.h"

class KnightMove : public EnemyKind<KnightMove> {
 public:
  enum AttackState { Fan = 0, Straight = 1, StraightCross = 2 };

  int Level = Fan;
  // Anchors the hit pieces are laid out under: entry 0 for a line, entries 0 to 3 (one per direction) for the
  // cross.
  std::vector<GameObject*> AttackObjectsParent;
  // The hit pieces, each with a StraightAttack; the cross uses 12, indexed wave * 4 + direction.
  std::vector<GameObject*> AttackObjects;
  // The cross's three extra line markings.
  std::vector<GameObject*> RangeObjects;
  bool IsRotationStop = false;
  std::vector<Vector3> AttackObjectOri_pos;
  float AttackBetweenTimertemp = 0;
  Vector3 vec3temp{0, 0, 0};
  Vector3 Ori_AttackPos{0, 0, 0};
  Quaternion Ori_AttackQuat{1, 0, 0, 0};
  int status = Idle;

  static constexpr float DeathPush = 40;
  static constexpr float PieceInterval = 0.2f;

  void Awake() override;
  // The spawner has scaled the knight's Damage by now; the pieces hit with it.
  void Start() override;

  Routine AttackFanCor();
  Routine AttackStraightCor();
  Routine AttackStraightCrossCor();

  bool TurnsToPlayer() const { return !IsGetHit && !IsAttackReady && !IsRotationStop; }
  int ActivationStatus() const { return Moving; }
  void ActivationExtras();
  Routine WindUp();
  void StrikeAim();
  void Strike();
  void HideOnStagger();
  void HideAtDeath();

 private:
  // The slash visual back under the knight where the template put it, hidden.
  void RestoreAttackEffect();
  // Frees the slash visual into the world and shows it.
  void ReleaseAttackEffect();
  void LayOut(int piece, int anchor);
  void Release(int piece);
};

#pragma once
// The base of the bosses: stage-scaled health, damage and rest, the SP bar that refills once a second, the
// velocity drive, the one entry for every hit the hero lands (BossGetDamage) and the death that hands over to
// the battle's victory. It also runs the skill cycle every kind shares: skills unlock one by one, the boss
// rests, walks towards the hero and picks its next skill by the kind's rule; each skill then cools down.
// Skill k runs while `status` is FirstSkill + k.
#include <vector>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class Animator;
class GameObject;
class Image;
class MeshRenderer;
class Rigidbody;

class BossMove : public Component {
 public:
  static constexpr int Idle = 0;
  static constexpr int Chase = 1;
  static constexpr int FirstSkill = 2;

  float MaxHP = 1000;
  float MaxSP = 20;
  float CurHP = 1000;
  // Not clamped: it keeps growing while a skill runs and is spent whole on the special skill.
  float CurSP = 0;
  float MaxSpeed = 6;
  Vector3 Speed{0, 0, 0};
  float AttackBetweenTimer = 2;
  float Damage = 15;
  Animator* _ani = nullptr;
  GameObject* Player = nullptr;
  // The body darkened and faded at death (and lit up at each hit); parts sharing a material change together.
  std::vector<MeshRenderer*> _material;
  Rigidbody* _rb = nullptr;
  Image* HPFillimage = nullptr;
  Image* SPFillimage = nullptr;

  int status = Chase;
  Vector3 Dir{0, 0, 0};
  float AttackBetweenTimertemp = 0;
  int stage_int = 1;
  // Per skill: the delay before its first use (added up in order) and its cool-down after each use.
  std::vector<float> SkillCooltime;
  std::vector<bool> IsSkillOK;
  // Per skill: how long its marking fills; shortened by the stage at set-up.
  std::vector<float> SkillReadyTime;
  // The glow on the boss while it winds up a skill.
  GameObject* WindUpEffect = nullptr;

  void Awake() override;
  // Registers with the battle, takes the stage's stats, shows the bars and starts the SP refill.
  void OnEnable() override;
  void Start() override;
  // Starts the routine `status` names.
  void Update() override;
  void FixedUpdate() override;

  // Every hit of the hero's side, at its final amount. Ignored while the hero is dead and once the boss is dead.
  void BossGetDamage(float Damage);
  virtual void BossDeadChild() {}
  bool IsBossDead() const { return dead_; }
  // Its markings and attack objects, as the kind made them at its skill set-up.
  const std::vector<GameObject*>& AttackPieces() const { return pieces_; }
  float DistanceToPlayer() const;

  Routine SPPlusCor();
  Routine SkillInitCor();
  Routine ChaseCor();

 protected:
  virtual int SkillCount() const = 0;
  // The skill chosen when the SP bar is full.
  virtual int SpecialSkill() const = 0;
  // The kind's rule once the SP test has passed over it: a skill's status, or Chase to keep walking.
  virtual int ChooseSkill() = 0;
  // Hands every marking its announcement time and damage, after the stage scaling.
  virtual void SetupSkills() = 0;
  virtual Routine SkillCor(int k) = 0;
  // Markings, attack objects and what they leave behind switch off at the boss's death, so nothing strikes
  // after the victory.
  virtual void CancelAttacks();

  // The close of every skill: standing again, the skill locked, the next chase queued, then its cool-down.
  Routine SkillTail(int k);
  void SetAnimation(int value);
  // A marking fills: the boss takes its wind-up pose (the kind's "animation" value) under its glow.
  void WindUp(int animation);
  // The blow goes off: the kind's strike pose, the glow out.
  void Strike(int animation);
  Vector3 PlayerPosition() const;
  // A marking or attack object of this boss, switched off when it dies.
  void OwnAttackPiece(GameObject* piece) { pieces_.push_back(piece); }
  // Hands a marking its announcement time and the boss's damage; it and its attack become the boss's to
  // switch off at its death.
  void Arm(GameObject* marking, float readyTime);

 private:
  void BossDead();
  void FadeBody();
  void SetBodyFloat(const char* property, float value);
  Routine HitFlashCor();

  bool dead_ = false;
  std::vector<GameObject*> pieces_;
};

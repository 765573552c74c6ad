#pragma once
// What every boss marking shares: a plate on the ground with a fill that grows over AttackReadyTimer; when
// the fill is full the marking releases its attack object, turns transparent and switches off 0.1 s later.
// Area markings fill from the centre, lane markings along their length. Showing a marking that is already
// up changes nothing; switching it off cancels it (its fill stops and it releases nothing).
// The boss sets AttackReadyTimer and Damage before the first showing, which is when the creation step runs.
#include "host/core/Math.h"
#include "host/scene/Component.h"
#include "host/tweens/Ease.h"

class GameObject;

class BossSkillReady : public Component {
 public:
  GameObject* AttackEffect = nullptr;
  float AttackReadyTimer = 1;
  float Damage = 0;
  GameObject* ReadyEffect = nullptr;
  Color ori_color = Color::White();
  Color ori_color1 = Color::White();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine AttackReadyCor();
  // After the release: off 0.1 s later. Markings that release in steps override it with their steps.
  virtual Routine DeActiveCor();

 protected:
  enum class Fill { Area, Lane };
  BossSkillReady(Fill fill, bool detaches) : fill_(fill), detaches_(detaches) {}

  // Creation: hands the damage (and what else the class needs) to its attack.
  virtual void HandOver() = 0;
  // Each showing, before the fill starts.
  virtual void OnShow() {}
  virtual void Release() = 0;

 protected:
  // The fill's ease: the tween facility's default unless the marking fills evenly.
  Ease fillEase_ = Ease::OutQuad;

 private:
  void StopFill();
  void Complete();
  Vector3 EmptyFill() const;

  Fill fill_;
  bool detaches_;
};

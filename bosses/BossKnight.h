#pragma once
// The knight boss: a close-range fighter with a sweep around itself, a charge that catches the hero and slams
// them into a wall, rings of push waves that carry the hero out to the walls and, when its SP bar is full, a
// hole that falls from the sky onto the hero and leaves a damaging field.
// Skills: 0 sweep, 1 charge, 2 push waves, 3 falling hole (the special skill).
#include <vector>

#include "bosses/BossMove.h"
#include "host/scene/Prefab.h"

class BossKnight : public BossMove {
 public:
  struct Status {
    enum : int { Idle, Chase, SlashAround, Dash, Push, BlackHoleReady };
  };
  static constexpr float SlashRange = 15;
  static constexpr int PushLanes = 32;
  // The knight's own "animation" value: the great sword raised while a marking fills.
  static constexpr int WindUpAnimation = 5;

  GameObject* SlashAroundReday = nullptr;
  GameObject* DashReady = nullptr;
  GameObject* BlackHoleReady = nullptr;
  Prefab PushReadyTemplate;
  GameObject* PushParent = nullptr;
  std::vector<GameObject*> PushReady;

  Routine SlashAroundCor();
  Routine DashCor();
  Routine PushCor();
  Routine BlackHoleCor();
  void BossDeadChild() override;

  // Seconds between the four push waves at a stage: 2 at the first stage, falling towards 0.5.
  static float PushInterval(int stageIndex);

 protected:
  int SkillCount() const override { return 4; }
  int SpecialSkill() const override { return Status::BlackHoleReady; }
  int ChooseSkill() override;
  void SetupSkills() override;
  Routine SkillCor(int k) override;
  void CancelAttacks() override;

 private:
  Vector3 dashDir_{0, 0, 1};
};

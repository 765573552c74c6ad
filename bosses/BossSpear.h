#pragma once
// The spear boss: a fan of five slash waves that burst into hopping sparks at the walls, a series of smashes
// that follow the hero (laid by the smash animation's hit frames) and, when its SP bar is full, a whirlwind that
// drags the hero in while sparks converge on it. Skills: 0 slash fan, 1 smash series, 2 whirlwind (the special
// skill: only its announcement time is used).
#include <vector>

#include "bosses/BossMove.h"
#include "host/scene/Prefab.h"

class BossSpear : public BossMove {
 public:
  struct Status {
    enum : int { Idle, Chase, SlashDown, SmashDown, WhirlWind };
  };
  static constexpr int SlashLanes = 5;
  static constexpr int Smashes = 6;
  // The spear's own "animation" values: the whirlwind's spin, the slash, the smash series, and the spear
  // raised while a marking fills.
  static constexpr int SpinAnimation = 6;
  static constexpr int SlashAnimation = 7;
  static constexpr int SmashAnimation = 9;
  static constexpr int WindUpAnimation = 5;

  Prefab SlashDownReadyTemplate;
  GameObject* SlashDownParent = nullptr;
  std::vector<GameObject*> SlashDownReady;
  Prefab SmashDownReadyTemplate;
  GameObject* SmashDownParent = nullptr;
  std::vector<GameObject*> SmashDownReady;
  int SmashDownIndex = 0;
  GameObject* WhirlWindReady = nullptr;

  // One smash at the hero, from the smash series' hit frames.
  void SmashReadyStart();
  Routine SmashReadyCor();
  Routine SlashDownCor();
  Routine SmashDownCor();
  Routine WhirlWindCor();
  void BossDeadChild() override;

  // Slash lane i's heading from the boss's facing, in degrees: -45 to +45 in steps of 22.5.
  static float SlashOffset(int i);

 protected:
  int SkillCount() const override { return 3; }
  int SpecialSkill() const override { return Status::WhirlWind; }
  int ChooseSkill() override;
  void SetupSkills() override;
  Routine SkillCor(int k) override;
};

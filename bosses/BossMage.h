#pragma once
// The mage boss: a big meteor dropped on the hero that breaks into ten small meteors hopping round its landing
// point, a quake of sixteen shock lanes round itself, a burst of twenty wandering shots and, when its SP bar is
// full, six orbs that circle it. Skills: 0 meteor, 1 quake, 2 burst, 3 orbs (the special skill).
#include <vector>

#include "bosses/BossMove.h"
#include "host/scene/Prefab.h"

class BossMage : public BossMove {
 public:
  struct Status {
    enum : int { Idle, Chase, Meteor, Quake, Burst, Rotate };
  };
  static constexpr float MeteorRange = 35;
  static constexpr float QuakeRange = 30;
  static constexpr int SmallMeteors = 10;
  static constexpr int QuakeLanes = 16;
  static constexpr int Orbs = 6;
  // The mage's own "animation" value: the staff raised while a marking fills.
  static constexpr int WindUpAnimation = 5;

  GameObject* MeteorSkillReady = nullptr;
  GameObject* MeteorSkillBig = nullptr;
  Prefab MeteorSmallTemplate;
  GameObject* MeteorSmallParent = nullptr;
  std::vector<GameObject*> MeteorSmallReady;
  Prefab QuakeTemplate;
  GameObject* QuakeParent = nullptr;
  std::vector<GameObject*> QuakeReady;
  GameObject* BurstReday = nullptr;
  Prefab BurstShotTemplate;
  Prefab RotateTemplate;
  GameObject* RotateParent = nullptr;
  std::vector<GameObject*> RotateReady;

  Routine MeteorCor();
  Routine QuakeCor();
  Routine BurstCor();
  Routine RotateCor();
  void BossDeadChild() override;

  // Quake lane j's heading in degrees: four crosses, each turned 22.5 degrees on from the one before.
  static float QuakeHeading(int j);

 protected:
  int SkillCount() const override { return 4; }
  int SpecialSkill() const override { return Status::Rotate; }
  int ChooseSkill() override;
  void SetupSkills() override;
  Routine SkillCor(int k) override;

 private:
  // A point round the boss at a random heading, 5 to 30 away.
  Vector3 OrbPlace() const;
};

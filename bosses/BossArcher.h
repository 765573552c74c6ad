#pragma once
// The archer boss: a fan of ten arrows aimed at the hero, a rain of arrows diving onto random points round it,
// a ring of forty arrows loosed one after another clockwise and, when its SP bar is full, six volleys of
// curling arrows. Skills: 0 fan, 1 diving arrows, 2 ring, 3 ultimate (the special skill).
#include <vector>

#include "bosses/BossMove.h"
#include "host/scene/Prefab.h"

class BossArcher : public BossMove {
 public:
  struct Status {
    // RemainArrow and NovaArrow are never chosen.
    enum : int { Idle, Chase, SpreadArrow, RandomArrow, AroundArrow, RemainArrow, NovaArrow, Ult };
  };
  static constexpr float SpreadArrowRange = 25;
  static constexpr int SpreadArrows = 10;
  static constexpr int RingArrows = 40;
  static constexpr int UltArrows = 144;
  // How far from the boss the diving arrows may fall, along each axis.
  static constexpr float RandomArrowReach = 40;
  // The archer's own "animation" values: the diving volley, the ring and ultimate shot, and the bow drawn
  // high while a marking fills.
  static constexpr int VolleyAnimation = 5;
  static constexpr int RingAnimation = 6;
  static constexpr int WindUpAnimation = 8;

  GameObject* SpreadSkillReady = nullptr;
  Prefab SpreadArrowTemplate;
  GameObject* SpreadParent = nullptr;
  std::vector<GameObject*> SpreadSkillAttack;
  Prefab RandomArrowTemplate;
  GameObject* RandomArrowParent = nullptr;
  std::vector<GameObject*> RandomArrowReady;
  Prefab AroundArrowTemplate;
  GameObject* AroundArrowParent = nullptr;
  std::vector<GameObject*> AroundArrowReady;
  GameObject* UltArrowReady = nullptr;
  GameObject* UltArrowParent = nullptr;
  Prefab UltArrowTemplate;
  std::vector<GameObject*> UltArrowAttack;

  Routine SpreadArrowCor();
  Routine RandomArrowCor();
  Routine AroundArrowCor();
  Routine UltCor();
  void BossDeadChild() override;

  // The fan's headings about the aim, in degrees: -45 to +45 in steps of 10.
  static float FanOffset(int i);

 protected:
  int SkillCount() const override { return 6; }
  int SpecialSkill() const override { return Status::Ult; }
  int ChooseSkill() override;
  void SetupSkills() override;
  Routine SkillCor(int k) override;
};

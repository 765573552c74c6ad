#pragma once
// A boss fight reached the way a player reaches it (three waves cleared), with helpers that hand the boss one
// skill to choose and put the hero where a case needs it. The boss is the kind asked for (0 knight, 1 archer,
// 2 mage, 3 spear), whatever the stage's own turn in the cycle.
#include "bosses/BossKnight.h"
#include "tests/battle/BattleWorld.h"

class PlayerMove;

class BossArena {
 public:
  explicit BossArena(int stage = 0, int kind = 0);

  bool ready() const { return any_ != nullptr; }
  BattleWorld& world() { return b_; }
  // The knight (for a knight's arena).
  BossKnight& boss() { return *boss_; }
  BossMove& any() { return *any_; }
  template <class Kind>
  Kind& as() {
    return *static_cast<Kind*>(any_);
  }
  PlayerMove& hero();

  // The boss's own routines stopped and its flags set so that the next decision, on the next frame, sees only
  // skill k (the last skill: a full SP bar); k < 0 leaves every skill locked.
  void OfferOnly(int k);
  // The hero `distance` in front of the boss along world +z from it (negative: behind), standing still, with
  // health to spare unless told.
  void PlaceHero(float dx, float dz, float health = 100000);
  void Seconds(float s) { b_.world().StepSeconds(s); }

 private:
  BattleWorld b_;
  BossKnight* boss_ = nullptr;
  BossMove* any_ = nullptr;
};

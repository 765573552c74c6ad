#pragma once
// The knight boss's fight reached the way a player reaches it (three waves cleared), with helpers that hand the
// boss one skill to choose and put the hero where a case needs it.
#include "bosses/BossKnight.h"
#include "tests/battle/BattleWorld.h"

class PlayerMove;

class BossArena {
 public:
  explicit BossArena(int stage = 0);

  bool ready() const { return boss_ != nullptr; }
  BattleWorld& world() { return b_; }
  BossKnight& boss() { return *boss_; }
  PlayerMove& hero();

  // The boss's own routines stopped and its flags set so that the next decision, on the next frame, sees only
  // skill k (3: a full SP bar); k < 0 leaves every skill locked.
  void OfferOnly(int k);
  // The hero `distance` in front of the boss along world +z from it (negative: behind), standing still, with
  // health to spare unless told.
  void PlaceHero(float dx, float dz, float health = 100000);
  void Seconds(float s) { b_.world().StepSeconds(s); }

 private:
  BattleWorld b_;
  BossKnight* boss_ = nullptr;
};

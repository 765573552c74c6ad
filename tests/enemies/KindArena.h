#pragma once
// The arena for the enemy kinds: the game's own enemy and bullet templates, and a hero that can be hit (a
// kinematic body tagged "Player" carrying PlayerMove), standing one unit up as in the battle.
#include "battle/GameManager.h"
#include "tests/enemies/EnemyArena.h"

class KindArena : public EnemyArena {
 protected:
  KindArena();

  // A clone of the template standing at `at`, with the statistics the spawner would write, quick to read.
  template <class Kind>
  Kind* Clone(GameManager::monster which, Vector3 at, float damage = 10) {
    return Place(which, at, damage)->GetComponent<Kind>();
  }
  // The bullet pools, empty of flying bullets, as the spawner leaves them after a wave is placed.
  void MakeBullets();
  // Health the hero has lost so far. Also ends its blink, so that every later hit lands and shows.
  float Taken();
  void MoveHero(Vector3 to) { player->transform.SetPosition(to); }

  PlayerMove* target = nullptr;

 private:
  GameObject* Place(GameManager::monster which, Vector3 at, float damage);
};

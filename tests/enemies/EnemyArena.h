#pragma once
// The smallest battle an enemy needs: the hero standing at the origin, the battle controller that knows it, and
// enemies built like the spawner's clones (body, collider, agent, model with animator, trail, marking, gauge).
#include <gtest/gtest.h>

#include "tests/enemies/TestKind.h"
#include "tests/support/TestWorld.h"

class Animator;
class GameManager;
class MeshRenderer;
class PlayerMove;

class EnemyArena : public ::testing::Test {
 protected:
  EnemyArena();
  ~EnemyArena() override;

  // Built inactive with tuning that makes the timings easy to read; Activate() lets it start.
  template <class Enemy>
  Enemy* Build(Vector3 at);
  TestKind* Spawn(Vector3 at) {
    TestKind* kind = Build<TestKind>(at);
    Activate(kind);
    return kind;
  }
  void Activate(AI* enemy) { enemy->gameObject->SetActive(true); }

  // A solid wall tagged "Wall", long along z.
  GameObject* Wall(Vector3 at);
  // Lets the agents walk a flat floor around the origin.
  void Floor();

  static int Animation(const AI* enemy);
  static Color Body(const AI* enemy);
  // Steps until the enemy has begun a wind-up.
  void RunUntilWindUp(TestKind* enemy, int maxFrames = 600);

  TestWorld w;
  GameObject* player = nullptr;
  GameManager* game = nullptr;
  PlayerMove* hero = nullptr;

 private:
  void Dress(AI* enemy);
};

template <class Enemy>
Enemy* EnemyArena::Build(Vector3 at) {
  GameObject* body = w.Make("Enemy");
  body->SetActive(false);
  body->tag = "AI";
  body->transform.SetPosition(at);
  Enemy* enemy = body->AddComponent<Enemy>();
  Dress(enemy);
  return enemy;
}

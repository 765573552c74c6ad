/*
 * Builds the smallest scene an enemy can run in, and clears the global pointers it set when the
 * test ends. Build() makes an inactive body and passes it through Dress(), so parts and tuning are
 * in place before Activate() starts the enemy. The other helpers add scenery, read the pose or
 * colour, or step the world to the first wind-up.
 */
#include "tests/enemies/EnemyArena.h"

#include "battle/GameManager.h"
#include "host/animation/Animator.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/render/MeshRenderer.h"
#include "host/ui/Image.h"
#include "player/PlayerMove.h"

EnemyArena::EnemyArena() {
  player = w.Make("Player");
  player->tag = "Player";
  // The controller and the hero stay switched off: the enemies only read them.
  GameObject* controller = w.Make("GameManager");
  controller->SetActive(false);
  game = controller->AddComponent<GameManager>();
  game->Player = player;
  game->KeyChance = 0;
  GameManager::instance = game;
  GameObject* heroObject = w.Make("Hero");
  heroObject->SetActive(false);
  hero = heroObject->AddComponent<PlayerMove>();
  PlayerMove::instance = hero;
}

EnemyArena::~EnemyArena() {
  // Both statics outlive the fixture; clearing them here, before w is destroyed, keeps a later
  // test from finding this one's pointers.
  GameManager::instance = nullptr;
  PlayerMove::instance = nullptr;
}

void EnemyArena::Dress(AI* enemy) {
  GameObject* body = enemy->gameObject;
  body->AddComponent<Rigidbody>();
  body->AddComponent<SphereCollider>();
  body->AddComponent<NavMeshAgent>();
  GameObject* model = w.Make("Model", &body->transform);
  model->AddComponent<Animator>();
  enemy->AllMateirals = {model->AddComponent<MeshRenderer>()};
  enemy->TrailEffect = w.Make("Trail", &body->transform);
  enemy->TrailEffect->SetActive(false);
  enemy->RangeEffect = w.Make("Marking", &body->transform);
  enemy->RangeEffect->SetActive(false);
  enemy->HPBar = w.Make("HPBar");
  enemy->CooltimeImage = enemy->HPBar->AddComponent<Image>();
  // These values give a rest of 0.5 s, a wind-up of 1 s and a stagger push of 2 / 0.5 = 4.
  // Indurance 100 lies above every roll of 0..99, so a test that wants a stagger must lower it.
  enemy->MaxSpeed = 5;
  enemy->Range = 3;
  enemy->CannotMoveTimer = 0.5f;
  enemy->Friction = 0.5f;
  enemy->Indurance = 100;
  enemy->AttackCoolTime = 1;
  enemy->MaxHP = 100;
  enemy->AttackBetweenTimer = 0.5f;
}

GameObject* EnemyArena::Wall(Vector3 at) {
  GameObject* wall = w.Make("Wall");
  wall->tag = "Wall";
  wall->layer = 9;
  wall->transform.SetPosition(at);
  wall->AddComponent<BoxCollider>()->size = Vector3(1, 2, 20);
  return wall;
}

void EnemyArena::Floor() {
  NavMeshSource floor;
  floor.floorMin = Vector2(-30, -30);
  floor.floorMax = Vector2(30, 30);
  ASSERT_TRUE(NavMesh::Build(floor));
}

// -1 matches none of the poses 0 to 4 that the tests expect, so a missing animator shows up as a
// failed comparison.
int EnemyArena::Animation(const AI* enemy) { return enemy->_ani ? enemy->_ani->GetInteger("animation") : -1; }

Color EnemyArena::Body(const AI* enemy) { return enemy->AllMateirals[0]->material()->color; }

void EnemyArena::RunUntilWindUp(TestKind* enemy, int maxFrames) {
  ASSERT_TRUE(w.RunUntil([&] { return !enemy->windUps.empty(); }, maxFrames));
}

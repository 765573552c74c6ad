/*
 * Gives enemies their common behaviour: chasing the player, reacting to hits, being knocked back
 * and reporting death. A hit enters at EnemyGetDamage, which starts HitEffectCor and then passes
 * the damage to the EnemyGetDamageChild hook, empty here; a stagger goes on through KnockBack to
 * BackMoveCor. Speed is shared by both ways of moving: as a vector it drives the body during a
 * knock-back, and its length is the agent's speed otherwise.
 */
#include "enemies/AI.h"

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "host/animation/Animator.h"
#include "host/navigation/NavMeshAgent.h"
#include "host/physics/Collider.h"
#include "host/physics/Collision.h"
#include "host/physics/Rigidbody.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/ui/Image.h"
#include "player/PlayerMove.h"

void AI::EnemyGetDamage(float _damage) {
  if (PlayerMove::instance && PlayerMove::instance->isDead) return;
  if (IsDead()) return;
  // Its first step draws the endurance roll that the damage hook reads below.
  StartCoroutine(HitEffectCor());
  if (GameManager::instance) GameManager::instance->EnemyGetHit(gameObject);
  EnemyGetDamageChild(_damage);
}

void AI::EnemyGetDamageChild(float /*_damage*/) {}

void AI::MakeCharWhite() { SetMaterialsColor(Color::White()); }

void AI::BackMove() { StartCoroutine(BackMoveCor()); }

Routine AI::BackMoveCor() {
  IsBack = true;
  // Nothing in the loop lessens Speed; it ends once other code brings the length to 0.1 or less,
  // as a wall does in OnCollisionEnter. Because the wait comes before the write, the body still
  // receives that last value and does not keep the old velocity.
  while (glm::length(Speed) > 0.1f) {
    co_await NextFrame{};
    if (_rb) _rb->velocity = Speed;
  }
  IsBack = false;
}

Routine AI::HitEffectCor() {
  // Each hit reacts to its own roll, even when a later hit has rolled again meanwhile.
  const float roll = IsEndure = static_cast<float>(Random::Range(0, 100));
  SetMaterialsColor(Color(1, 0, 0, 1));
  co_await NextFrame{};
  // With an Indurance of 30, a roll of 29 holds firm and a roll of 30 staggers.
  const bool staggers = roll >= Indurance;
  if (staggers) {
    KnockBack(2);
    BulletTimerTemp = 0;
    if (RangeEffect) RangeEffect->SetActive(false);
    IsGetHit = true;
    SetGauge(0, 0.2f);
    SetAnimation(3);
  }
  // The red flash lasts this long for both outcomes; only a staggered enemy goes on to the longer
  // CannotMoveTimer wait.
  co_await WaitForSeconds{0.1f};
  MakeCharWhite();
  if (!staggers) co_return;
  SetAnimation(0);
  co_await WaitForSeconds{CannotMoveTimer};
  if (TrailEffect) TrailEffect->SetActive(false);
  IsGetHit = false;
  IsAttackReady = false;
}

Routine AI::WallPush(const Collision& collision) { return WallBounce(collision.gameObject, BackSpeedCosnt); }

void AI::Start() {
  _ani = gameObject->GetComponentInChildren<Animator>();
  _color = Color(1, 1, 1, 0.2f);
  if (GameManager::instance) Player = GameManager::instance->Player;
  _rb = GetComponent<Rigidbody>();
  agent = GetComponent<NavMeshAgent>();
}

// Clears what an interrupted hit could leave behind (flags, trail, red tint), so an enemy switched
// on again starts fresh.
void AI::OnEnable() {
  CurHP = MaxHP;
  IsGetHit = false;
  IsAttackReady = false;
  IsBack = false;
  if (TrailEffect) TrailEffect->SetActive(false);
  if (CooltimeImage) CooltimeImage->SetFillAmount(0);
  MakeCharWhite();
}

void AI::FixedUpdate() {
  if (!agent) return;
  agent->SetDestination(PlayerPosition());
  // Held at 0 during a knock-back, so that the agent does not walk against the push.
  agent->speed = IsBack ? 0.0f : glm::length(Speed);
}

void AI::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Wall")) Speed = Vector3(0);
}

void AI::SetAnimation(int value) {
  if (_ani) _ani->SetInteger("animation", value);
}

void AI::SetMaterialsColor(Color color) {
  for (MeshRenderer* part : AllMateirals)
    if (part) part->material()->color = color;
}

void AI::SetGauge(float fill, float alpha) {
  _color.a = alpha;
  if (!CooltimeImage) return;
  CooltimeImage->SetFillAmount(fill);
  CooltimeImage->color = _color;
}

Vector3 AI::PlayerPosition() const { return Player ? Player->transform.position() : transform->position(); }

Vector3 AI::AwayFromPlayer() const {
  // Without a player PlayerPosition gives the enemy's own place, so the difference is zero; the
  // length check then avoids dividing by zero.
  const Vector3 away = transform->position() - PlayerPosition();
  return glm::length(away) > 0 ? glm::normalize(away) : Vector3(0);
}

void AI::KnockBack(float impulse) {
  if (_rb) _rb->isKinematic = false;
  if (TrailEffect) TrailEffect->SetActive(true);
  const Vector3 d = AwayFromPlayer();
  // The height part is dropped to keep the push level. Impulse 2 with Friction 4 straight along x
  // gives a Speed of 0.5; Friction must not be 0.
  Speed = Vector3(d.x * impulse / Friction, 0, d.z * impulse / Friction);
  BackMove();
}

void AI::ReportDeath() {
  GameManager* game = GameManager::instance;
  const int draw = Random::Range(0, 100);
  // With a KeyChance of 25 a draw of 24 gives a key and 25 does not.
  if (game && game->KeyChance > static_cast<float>(draw)) game->GetKeyEffect(gameObject);
  if (Collider* body = GetComponent<Collider>()) body->SetEnabled(false);
  if (game) game->EnemyOneDead(gameObject);
}

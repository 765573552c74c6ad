/*
 * Supplies the archer's part of the engagement cycle. StrikeAim takes the aim, and 0.1 s later
 * Strike picks a volley by Level. The volleys flatten the aim and pass each bullet through Shoot,
 * which draws it from the controller's pool. RandomMoveCor is the wander that hands over to the
 * chase.
 */
#include "enemies/ArcherMove.h"

#include <cmath>

#include "battle/GameManager.h"
#include "enemies/BulletStatus.h"
#include "host/time/Random.h"

namespace {
Vector3 FlatUnit(Vector3 v) {
  v.y = 0;
  // Normalising a zero vector would give NaN, so an archer level with its target falls back to +z.
  return glm::length(v) > 0 ? glm::normalize(v) : Vector3(0, 0, 1);
}
}  // namespace

Routine ArcherMove::WindUp() {
  AttackDir = FlatUnit(PlayerPosition() - transform->position());
  co_return;
}

void ArcherMove::StrikeAim() {
  if (_rb) _rb->isKinematic = false;
  // Taken before the 0.1 s window, so the shot goes where the hero stood then.
  AttackDir = PlayerPosition() - transform->position();
}

void ArcherMove::Strike() {
  switch (Level) {
    case Normal: FireNormalBullet(); break;
    case ThreeBullet: FireThreeBullet(); break;
    case FiveBullet: FireFiveBullet(); break;
    case FastThreeShot: StartCoroutine(FastReadyCor(0.3f, 3)); break;
    default: break;
  }
}

void ArcherMove::FireNormalBullet() {
  AttackDir = FlatUnit(AttackDir);
  Shoot(AttackDir);
}

// Angles theta + 45, + 90 and + 135: one bullet on the aim and one 45 degrees to each side.
void ArcherMove::FireThreeBullet() { FireFan(3, 45, 45); }

// Angles theta + 50 to theta + 130: bullets at -40, -20, 0, 20 and 40 degrees from the aim.
void ArcherMove::FireFiveBullet() { FireFan(5, 50, 20); }

void ArcherMove::FireFan(int n, float first, float step) {
  AttackDir = FlatUnit(AttackDir);
  const float theta = std::atan2(AttackDir.x, AttackDir.z) * Math::Rad2Deg;
  // (-cos a, 0, sin a) at a = theta + 90 is the aim itself.
  for (int i = 0; i < n; ++i) {
    const float a = (theta + first + step * static_cast<float>(i)) * Math::Deg2Rad;
    Shoot(Vector3(-std::cos(a), 0, std::sin(a)));
  }
}

void ArcherMove::Shoot(Vector3 dir) {
  GameManager* game = GameManager::instance;
  if (!game) return;
  GameObject* bullet = game->BulletMake(BulletIndex);
  if (!bullet) return;
  if (auto* status = bullet->GetComponent<BulletStatus>()) {
    // Filled in before SetActive, because the bullet's OnEnable copies Damage into its blast.
    status->Dir = dir;
    status->Damage = Damage;
  }
  bullet->transform.SetPosition(transform->position());
  bullet->SetActive(true);
}

Routine ArcherMove::FastReadyCor(float Waittime, int Repeat_count) {
  for (int i = 0; i < Repeat_count; ++i) {
    FireThreeBullet();
    // Every volley restarts the rest.
    AttackBetweenTimertemp = 0;
    // FireFan left AttackDir at unit length, so this nudges the next volley by a few degrees, and
    // the nudges add up.
    AttackDir.x += Random::Range(-0.1f, 0.1f);
    AttackDir.z += Random::Range(-0.1f, 0.1f);
    SetAnimation(2);
    co_await WaitForSeconds{Waittime};
    SetAnimation(0);
  }
}

Routine ArcherMove::RandomMoveCor() {
  for (;;) {
    const Vector2 disc = Random::insideUnitCircle();
    const Vector3 dir = glm::length(disc) > 0 ? glm::normalize(Vector3(disc.x, 0, disc.y)) : Vector3(0);
    if (glm::distance(transform->position(), PlayerPosition()) < Range) {
      // The next Update sees Chase, stops this wander and starts ChaseCor.
      status = Chase;
      co_return;
    }
    if (!IsGetHit && !IsAttackReady) {
      SetAnimation(1);
      Speed = dir * MaxSpeed;
    }
    co_await WaitForSeconds{1};
  }
}

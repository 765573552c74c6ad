/*
 * Passes activation, physics steps and trigger contacts on to BulletStatus.
 */
#include "enemies/Bullet0.h"

void Bullet0::OnEnable() { Launch(AttackEffect); }

void Bullet0::FixedUpdate() { Advance(); }

void Bullet0::OnTriggerEnter(Collider& other) { Burst(other, AttackEffect); }

#pragma once
// The hero's side of every enemy strike: a collider tagged "Player" takes the damage from the source.
class Collider;
class GameObject;

// True when `other` was the player's and the hit was handed to its PlayerGetDamage.
bool HurtPlayer(const Collider& other, float damage, GameObject* source);

#pragma once
// How the buff companions (blades, bolt, dragon missiles) land a hit: they keep no hit list, so every touch of
// an enemy or boss counts, delivered through the same entry points as the sword's.
class GameObject;

// Deals damage to obj when it is an enemy ("AI") or a boss ("Boss"); false, with nothing done, otherwise.
bool BuffHit(GameObject* obj, float damage);

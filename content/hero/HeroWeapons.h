#pragma once
// The hero's weapon models, one per tier, each built at scale 1 with its grip at the hand and its blade along
// local +y. Every tier reads differently: a plain iron sword, a steel longsword with a gold guard, an azure
// blade, a flaming greatsword and a radiant golden sword.
#include <vector>

class GameObject;
class Transform;

std::vector<GameObject*> BuildHeroWeapons(Transform* hand);
// A glowing copy of each tier's sword, for the flash of a new weapon; all inactive, "_TintColor" at full glow.
std::vector<GameObject*> BuildHeroWeaponGlows(Transform* hand);

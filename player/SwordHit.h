#pragma once
// What the slash and the waves share about one touch of their volume: who counts as a target, the combo's
// bonus damage and the delivery of the damage.
#include <vector>

class GameObject;

enum class SwordTarget { None, Enemy, Boss };

// An enemy ("AI") or boss ("Boss") that this activation has not hit yet.
SwordTarget SwordTargetOf(GameObject* obj, const std::vector<GameObject*>& HitEnemyList);
// ComboInt / 5 in whole steps: one point of damage per five hits of the running combo.
float ComboBonus();
void DealSwordDamage(GameObject* obj, SwordTarget target, float damage);

#pragma once
// The boss templates in the order of the stage cycle (knight, archer, mage, spear) and the boss bars.
#include <vector>

#include "host/scene/Prefab.h"

class GameManager;
class Transform;

Prefab KnightBossTemplate();
Prefab ArcherBossTemplate();
Prefab MageBossTemplate();
Prefab SpearBossTemplate();
std::vector<Prefab> BossTemplates();

// Gives the battle controller its boss templates and the boss's health and SP bars, built hidden under `bars`.
void FillBossTemplates(GameManager& gm, Transform* bars);

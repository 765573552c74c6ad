#pragma once
// The arena's traps: the spinning floor saw and the crossbow on its post with its bolt.
#include "host/scene/Prefab.h"

class GameManager;

Prefab SawTemplate();
// Built facing +z (the spawner turns it to face the farthest wall); its root sits 2 units under the floor,
// where the spawner puts it, and the post lifts the bow to head height.
Prefab CrossBowTemplate();

// Gives the battle controller its trap templates: entry 0 the saw, 1 the crossbow.
void FillTrapTemplates(GameManager& game);

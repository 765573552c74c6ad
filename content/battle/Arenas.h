#pragma once
// The arena templates of the battle scene: a floor, its outer walls and several layouts of inner walls and
// blocks (MapObstacle). Walls are on layer 9 and tagged "Wall", blocks are tagged "Obj".
#include <vector>

#include "host/scene/Prefab.h"

// Floor size; enemies and traps are placed within 60 x 90 around the centre.
inline constexpr float kArenaSizeX = 64;
inline constexpr float kArenaSizeZ = 96;
inline constexpr int kWallLayer = 9;

// Sandstone court, then crimson keep: stages take them in turn.
std::vector<Prefab> ArenaTemplates();

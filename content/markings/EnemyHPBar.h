#pragma once
// The health bar cloned over every ordinary enemy: class icon, health fill and the wind-up gauge under it.
#include "host/scene/Prefab.h"

Prefab EnemyHPBarTemplate();

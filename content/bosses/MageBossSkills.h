#pragma once
// The mage boss's markings and spells: the big meteor and the burst built once into the boss template, the
// small meteors, quake lanes, burst shots and orbs as templates the boss clones at its skill set-up.
#include "host/scene/Prefab.h"

class GameObject;
class Transform;

// The big meteor's disc, laid under the hero, with its meteor; the meteor comes back under `home`.
GameObject* BuildBigMeteor(Transform* boss, float diameter);
// The burst's disc round the boss.
GameObject* BuildBurstDisc(Transform* boss, float diameter);
Prefab SmallMeteorTemplate(float diameter);
// A lane from its pivot forward (local +z) with its shocks along it.
Prefab QuakeLaneTemplate(float length, float width, int shocks);
Prefab BurstShotTemplate();
Prefab OrbTemplate(float diameter);

#pragma once
// The spear boss's markings and attacks: the whirlwind built once into the boss template, the slash lanes (with
// their waves and sparks) and the smash markings as templates the boss clones at its skill set-up.
#include "host/scene/Prefab.h"

class GameObject;
class Transform;

// A lane from its pivot forward (local +z) with its slash wave, which carries its sparks' templates.
Prefab SlashLaneTemplate(float length, float width);
Prefab SmashTemplate(float diameter);
// The whirlwind's disc round the boss, with the whirlwind and its sparks' template.
GameObject* BuildWhirlwind(Transform* boss, float diameter);

#pragma once
// The archer boss's markings and arrows: the fan marking is built once into the boss template, the rest as
// templates the boss clones at its skill set-up (its fan arrows, diving-arrow markings, ring lanes and the
// ultimate's arrows).
#include "host/scene/Prefab.h"

class GameObject;
class Transform;

// A 90-degree fan of the radius ahead of the boss.
GameObject* BuildArrowFan(Transform* boss, float radius);
// The ultimate's disc round the boss.
GameObject* BuildUltimateDisc(Transform* boss, float diameter);
Prefab FanArrowTemplate();
// A disc of the diameter with its arrow, loosed from high above.
Prefab DivingArrowTemplate(float diameter);
// A lane from its pivot forward (local +z), with its arrow.
Prefab RingLaneTemplate(float length, float width);
Prefab UltArrowTemplate();

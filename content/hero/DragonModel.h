#pragma once
// A dragon companion of the roulette, built switched off: a small winged body facing its +z, its breath
// animation (whose middle fires a missile) and three homing missiles of its own.
class GameObject;
class Transform;

// The dragon of slot 0 to 3 under world, each slot with its own scales.
GameObject* BuildDragon(Transform* world, int slot);

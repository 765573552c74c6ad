#pragma once
// The roulette key an enemy drops: a golden key with a glow that trails sparkles on its one-second flight to
// the hero and vanishes there in a small pop. Built switched off under the world parent; switching it on plays it.
class GameObject;
class Transform;

GameObject* BuildFlyingKey(Transform* world);

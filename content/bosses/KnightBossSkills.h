#pragma once
// The knight boss's markings and attack objects, each built once into the boss template (the push lanes as a
// template the boss clones 32 times at its skill set-up). Builders return the marking's object; its attack is
// wired to it.
#include "host/core/Math.h"
#include "host/scene/Prefab.h"

class BossMove;
class GameObject;
class Transform;

// A disc of the radius around the boss; the blade across it sweeps half a turn.
GameObject* BuildSweep(Transform* boss, float radius);
// A lane ahead of the boss; the charge's front catches what it meets.
GameObject* BuildCharge(Transform* boss, BossMove* owner, float length, float width);
// A disc the boss lays under the hero; the hole falls onto it and leaves its field.
GameObject* BuildFallingHole(Transform* boss, float diameter);
// One push lane: a unit strip from its pivot outward along local +y (the boss lays it flat and stretches it),
// with its wave and the hit volume at the boss's feet.
Prefab PushLaneTemplate();
// The glow at the boss's feet while it winds up, in the boss's colour.
GameObject* BuildWindUpGlow(Transform* boss, float radius, Color color = {1, 0.35f, 0.1f, 0.85f});
// A one-shot spray of sparks with a flash ring on the floor, flying free where it is shown and coming back
// under `home` once played.
GameObject* BossBurst(Transform* home, const char* name, float size, Color color, float time);

#pragma once
// The traps' one-shot bursts: built switched off under their owner; switching one on plays it once.
#include "host/core/Math.h"

class GameObject;
class Transform;

// Sparks flying out flat around a blade or a bolt's tip.
GameObject* BuildSparkBurst(Transform* owner, const char* name, Vector3 at, Color hot, Color cool, int count);

#pragma once
// The colour of a marking's picture: the first mesh renderer on the object or under it (its own material).
#include "host/core/Math.h"

class GameObject;

namespace MarkingPaint {
Color Get(const GameObject* picture);
void Set(const GameObject* picture, Color color);
void Clear(const GameObject* picture);
}  // namespace MarkingPaint

/*
 * Aims the hop at the marking, or at the world origin when none is set.
 */
#include "bosses/skills/MeteorSmallAttack.h"

#include "host/scene/Transform.h"

Vector3 MeteorSmallAttack::Goal() const { return _Parent ? _Parent->position() : Vector3(0); }

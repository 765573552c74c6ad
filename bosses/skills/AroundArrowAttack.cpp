/*
 * Moves the arrow in world space, so its own rotation never bends its path.
 */
#include "bosses/skills/AroundArrowAttack.h"

#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void AroundArrowAttack::FixedUpdate() { transform->Translate(Dir * (Speed * Time::deltaTime()), Space::World); }

/*
 * Moves the arrow in world space, so its own rotation does not bend the path.
 */
#include "bosses/skills/SpreadArrow.h"

#include "host/scene/GameObject.h"
#include "host/time/Time.h"

void SpreadArrow::FixedUpdate() { transform->Translate(Dir * (Speed * Time::deltaTime()), Space::World); }

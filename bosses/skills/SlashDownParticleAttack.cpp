/*
 * Gives the hop its home transform, or null when Parent is unset.
 */
#include "bosses/skills/SlashDownParticleAttack.h"

#include "host/scene/GameObject.h"

Transform* SlashDownParticleAttack::Home() const { return Parent ? &Parent->transform : nullptr; }

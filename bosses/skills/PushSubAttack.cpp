/*
 * Passes touches to HurtPlayer with the damage PushReady handed over.
 */
#include "bosses/skills/PushSubAttack.h"

#include "enemies/markings/HurtPlayer.h"
#include "host/physics/Collider.h"

void PushSubAttack::OnTriggerEnter(Collider& other) { HurtPlayer(other, Damage, gameObject); }

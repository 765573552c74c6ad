#pragma once
// The battle scene's own bursts: the count-in sparks in the HUD, the entrance portal and the clear confetti.
#include "host/core/Math.h"

class GameObject;
class Transform;

// A one-shot spark burst drawn in the HUD, running on real time so that it plays while the game is frozen.
// Built inactive: switching it on plays it.
GameObject* BuildHudBurst(Transform* parent, const char* name, Color from, Color to, int count, float speed);
// The rings of light the hero rises through, on the floor at the hero's start; they close by themselves.
// Built inactive.
GameObject* BuildPortalEffect(Transform* parent);
// Confetti raining in front of the camera it hangs under. Built inactive.
GameObject* BuildConfetti(Transform* camera);

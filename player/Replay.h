#pragma once
// Plays a pooled effect from its start: off and on again, since switching on an effect already on does nothing.
#include "host/scene/GameObject.h"

inline void Replay(GameObject* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}

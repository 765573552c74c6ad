#include "player/PlayerMove.h"

// The auras, waves and their launches arrive with the hero's sword attacks; until then a hold charges the gauge
// only and a release fires nothing.
void PlayerMove::ChargeTierUpdate() {}

Routine PlayerMove::MaxSwordEffectCor(float) { co_return; }

Routine PlayerMove::MaxSwordEffectCor2() { co_return; }

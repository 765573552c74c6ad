#include "player/Swording.h"

#include "player/PlayerMove.h"

void Swording::SwordEffect() {
  // Sound effect 4 plays here once the sound players exist.
  if (_playerMove) _playerMove->SwordEffectFunc();
}

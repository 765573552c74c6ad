/*
 * Plays the swing sound and has the hero show its slash.
 */
#include "player/Swording.h"

#include "audio/SoundManager.h"
#include "player/PlayerMove.h"

void Swording::SwordEffect() {
  if (SoundManager::instance) SoundManager::instance->Play(kSwingSound);
  if (_playerMove) _playerMove->SwordEffectFunc();
}

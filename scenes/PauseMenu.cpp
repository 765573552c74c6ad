/*
 * Runs the pause card. Pause and Resume are a pair around the paused flag: one stops time, holds
 * the effects and ducks the master volume, the other undoes these steps in reverse. The pause
 * control, a lost focus and the component's destruction all go through them, so each may be called
 * in any state.
 */
#include "scenes/PauseMenu.h"

#include <cstddef>

#include "audio/SoundManager.h"
#include "host/audio/AudioWorld.h"
#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "player/PlayerMove.h"

namespace {
constexpr Color kOn{0.3f, 0.72f, 0.35f, 1};
constexpr Color kOff{0.6f, 0.55f, 0.5f, 1};
}  // namespace

void PauseMenu::Awake() { PlayerSettings::Apply(); }

void PauseMenu::Update() {
  if (!Engine::Current().controls.pause) return;
  if (paused_)
    Resume();
  else
    Pause();
}

void PauseMenu::OnApplicationFocus(bool focused) {
  // Coming back finds the card waiting: the player resumes when ready.
  if (!focused) Pause();
}

void PauseMenu::OnDestroy() { Resume(); }

void PauseMenu::Pause() {
  // A second pause, such as focus lost while the card shows, would store the ducked volume: 1
  // becomes 0.3, and Resume would then restore 0.3.
  if (paused_) return;
  paused_ = true;
  Time::SetPaused(true);
  // Only a hero that steers holds anything; a fallen or waiting one keeps its pose.
  if (PlayerMove* hero = PlayerMove::instance; hero && hero->isActiveAndEnabled()) hero->LetGo();
  if (SoundManager* effects = SoundManager::instance) effects->SetPaused(true);
  AudioWorld& audio = AudioWorld::Current();
  volumeBefore_ = audio.masterVolume;
  audio.masterVolume = volumeBefore_ * duckedVolume;
  ShowSwitches();
  if (card) card->SetActive(true);
}

void PauseMenu::Resume() {
  // OnDestroy comes here unpaused too, and must not overwrite the volume with a stale one.
  if (!paused_) return;
  paused_ = false;
  if (card) card->SetActive(false);
  AudioWorld::Current().masterVolume = volumeBefore_;
  if (SoundManager* effects = SoundManager::instance) effects->SetPaused(false);
  Time::SetPaused(false);
}

void PauseMenu::Flip(PlayerSetting setting) {
  PlayerSettings::Set(setting, !PlayerSettings::IsOn(setting));
  ShowSwitches();
}

void PauseMenu::ShowSwitches() {
  for (std::size_t i = 0; i < switches.size(); ++i) {
    // The index is the setting's value, so the array's order has to follow the enum.
    const bool on = PlayerSettings::IsOn(static_cast<PlayerSetting>(i));
    if (switches[i].face) switches[i].face->color = on ? kOn : kOff;
    if (switches[i].caption) switches[i].caption->text = on ? "ON" : "OFF";
  }
}

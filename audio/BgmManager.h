#pragma once
// Plays one music track at a time and fades it in and out. One copy lives for the whole run; a copy that
// arrives with a later scene removes itself, and the first keeps playing without a break.
#include <memory>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/scene/Component.h"

class AudioSource;

enum MusicTrack : int { kLobbyTrack = 0, kBattleTrack = 1, kBossTrack = 2 };

class BgmManager : public Component {
 public:
  static inline BgmManager* instance = nullptr;
  // A fade is this many steps of one wait each.
  static constexpr int kFadeSteps = 100;

  std::vector<std::shared_ptr<const AudioClip>> clips;
  AudioSource* source = nullptr;
  WaitForSeconds waitTime{0.01f};

  void Awake() override;
  void OnDestroy() override;

  // The track from its beginning, at the present volume.
  void Play(int _playMusicTrack);
  void Pause();
  void UnPause();
  void Stop();
  // The track goes on unheard, or is heard again where it has got to.
  void SetMuted(bool muted);
  // Each stops a fade in progress first. A fade-in ends at full volume; a fade-out always starts from full
  // volume and ends in silence with the track stopped.
  void FadeOutMusic();
  void FadeInMusic();

 private:
  Routine FadeCor(bool fadeIn);

  Coroutine fade_;
};

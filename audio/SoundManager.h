#pragma once
// Plays the game's short sound effects by index. One copy lives for the whole run; a copy that arrives
// with a later scene removes itself.
#include <vector>

#include "audio/Sound.h"
#include "host/scene/Component.h"

// The effect indices the game plays.
enum SoundIndex : int {
  kVictorySound = 0,  // the boss-victory sequence starts
  kDefeatSound = 1,   // the hero's final death
  kCoinSound = 2,     // an upgrade bought, the lobby start, a reward box opened
  kWaveSound = 3,     // a sword wave is launched
  kSwingSound = 4,    // the sword swings
  kHitSound = 5,      // a hit of the hero lands
  kChargeSound = 6,   // the charge is full and the strike winds up
  kBlastSound = 7,    // the full-charge wave goes off
};

class SoundManager : public Component {
 public:
  static inline SoundManager* instance = nullptr;

  std::vector<Sound> sounds;

  void Awake() override;
  void OnDestroy() override;

  // From its beginning; an effect still playing restarts. An index without a sound does nothing.
  void Play(int i);
  void Stop(int i);
  void SetLoop(int i);
  void SetLoopCancel(int i);
  void SetVolumn(int i, float vol);
  // Every effect silent (still played, unheard) or heard again.
  void SetMuted(bool muted);
  // Holds every playing effect where it is, or lets the held ones go on.
  void SetPaused(bool paused);

 private:
  Sound* At(int i);
};

#include "content/audio/SoundPlayers.h"

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "content/audio/SoundClips.h"
#include "host/audio/AudioClips.h"
#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"

namespace {
Sound Effect(const char* name, const char* clip, float volume) {
  return Sound{.name = name, .clip = AudioClips::Get(clip), .Volumn = volume};
}
}  // namespace

void BuildSoundPlayers() {
  RegisterSoundClips();
  // Built switched off and woken once filled: the managers set themselves up from their fields when they wake.
  GameObject* effectsObj = GameObject::Create("SoundManager");
  effectsObj->SetActive(false);
  auto* effects = effectsObj->AddComponent<SoundManager>();
  // Laid out in the order of the effect indices.
  effects->sounds = {
      Effect("Victory", "victory", 0.9f), Effect("Defeat", "defeat", 0.9f), Effect("Coin", "coin", 0.7f),
      Effect("Wave", "wave", 0.8f),       Effect("Swing", "swing", 0.6f),   Effect("Hit", "hit", 0.8f),
      Effect("Charge", "charge", 0.6f),   Effect("Blast", "blast", 0.9f),
  };

  effectsObj->SetActive(true);

  GameObject* music = GameObject::Create("BgmManager");
  music->SetActive(false);
  music->AddComponent<AudioSource>();
  auto* bgm = music->AddComponent<BgmManager>();
  bgm->clips = {AudioClips::Get("music_lobby"), AudioClips::Get("music_battle"), AudioClips::Get("music_boss")};
  music->SetActive(true);
}

#include "audio/BgmManager.h"

#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"

void BgmManager::Awake() {
  if (instance) {
    Destroy(gameObject);
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject);
  // Taken at once: the battle controller starts its track while its own scene is still being created.
  source = GetComponent<AudioSource>();
  if (!source) source = gameObject->AddComponent<AudioSource>();
  source->loop = true;
  source->volume = 1;
}

void BgmManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BgmManager::Play(int _playMusicTrack) {
  if (!source || _playMusicTrack < 0 || _playMusicTrack >= static_cast<int>(clips.size())) return;
  source->clip = clips[static_cast<std::size_t>(_playMusicTrack)];
  source->Play();
}

void BgmManager::Pause() {
  if (source) source->Pause();
}

void BgmManager::UnPause() {
  if (source) source->UnPause();
}

void BgmManager::Stop() {
  if (source) source->Stop();
}

void BgmManager::SetMuted(bool muted) {
  if (source) source->mute = muted;
}

void BgmManager::FadeOutMusic() {
  StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeCor(false));
}

void BgmManager::FadeInMusic() {
  StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeCor(true));
}

Routine BgmManager::FadeCor(bool fadeIn) {
  if (!source) co_return;
  // Whole steps, not a running sum: adding 0.01 a hundred times in floats neither takes exactly a hundred
  // steps nor lands on the target, and a faded-out track would never quite fall silent.
  for (int step = 0; step < kFadeSteps; ++step) {
    const float v = static_cast<float>(step) / kFadeSteps;
    source->volume = fadeIn ? v : 1 - v;
    co_await waitTime;
  }
  source->volume = fadeIn ? 1.0f : 0.0f;
  if (!fadeIn) source->Stop();
}

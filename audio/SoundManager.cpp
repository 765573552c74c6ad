#include "audio/SoundManager.h"

#include "host/audio/AudioSource.h"
#include "host/scene/GameObject.h"

void SoundManager::Awake() {
  if (instance) {
    Destroy(gameObject);
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject);
  // The players are made at once rather than before the first frame, so that a sound asked for by another
  // object's creation in this same scene is not lost.
  for (Sound& s : sounds) {
    GameObject* player = GameObject::Create(s.name, transform);
    s.SetSource(player->AddComponent<AudioSource>());
  }
}

void SoundManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Sound* SoundManager::At(int i) {
  if (i < 0 || i >= static_cast<int>(sounds.size())) return nullptr;
  return &sounds[static_cast<std::size_t>(i)];
}

void SoundManager::Play(int i) {
  if (Sound* s = At(i)) s->Play();
}

void SoundManager::Stop(int i) {
  if (Sound* s = At(i)) s->Stop();
}

void SoundManager::SetLoop(int i) {
  if (Sound* s = At(i)) s->SetLoop();
}

void SoundManager::SetLoopCancel(int i) {
  if (Sound* s = At(i)) s->SetLoopCancel();
}

void SoundManager::SetVolumn(int i, float vol) {
  if (Sound* s = At(i)) s->SetVolumn(vol);
}

void SoundManager::SetMuted(bool muted) {
  for (Sound& s : sounds)
    if (s.source) s.source->mute = muted;
}

void SoundManager::SetPaused(bool paused) {
  for (Sound& s : sounds) {
    if (!s.source) continue;
    if (paused)
      s.source->Pause();
    else
      s.source->UnPause();
  }
}

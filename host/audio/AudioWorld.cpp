/*
 * Flattens the current engine's playing and paused sources into voices for the mixer.
 */
#include "host/audio/AudioWorld.h"

#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"

AudioWorld& AudioWorld::Current() { return *Engine::Current().audio; }

void AudioWorld::Snapshot(std::vector<VoiceState>& out) const {
  out.clear();
  for (const AudioSource* s : sources) {
    // Paused sources stay in, since the mixer forgets the position of a voice left out.
    if (!s->clip || (!s->isPlaying() && !s->isPaused())) continue;
    out.push_back(
        {s, s->playCount(), s->clip, (s->mute ? 0.0f : s->volume * masterVolume), s->time(), s->loop, s->isPaused()});
  }
}

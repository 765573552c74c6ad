/*
 * Keeps a sound's stored loop flag and volume in step with its player; values set before a source
 * is attached are kept and handed over by SetSource.
 */
#include "audio/Sound.h"

#include "host/audio/AudioSource.h"

void Sound::SetSource(AudioSource* _source) {
  source = _source;
  if (!source) return;
  source->clip = clip;
  source->loop = loop;
  source->volume = Volumn;
}

void Sound::Play() {
  if (source) source->Play();
}

void Sound::Stop() {
  if (source) source->Stop();
}

void Sound::SetLoop() {
  loop = true;
  if (source) source->loop = true;
}

void Sound::SetLoopCancel() {
  loop = false;
  if (source) source->loop = false;
}

void Sound::SetVolumn(float vol) {
  Volumn = vol;
  if (source) source->volume = vol;
}

/*
 * Keeps a source's playing state and clock, and lists it with the current AudioWorld while it is
 * enabled.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioWorld.h"
#include "host/time/Time.h"

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  playFrame_ = Time::frameCount();
  ++plays_;
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::OnEnable() {
  world_ = &AudioWorld::Current();
  world_->sources.Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (world_) world_->sources.Remove(this);
}

void AudioSource::Update() {
  if (!isPlaying()) return;
  if (!clip) {
    Stop();
    return;
  }
  // The frame of the Play call adds no time, so the clock starts from 0 on the next one.
  if (Time::frameCount() == playFrame_) return;
  time_ += Time::unscaledDeltaTime();
  const float length = clip->length();
  if (time_ < length) return;
  // Subtracting keeps the overshoot: a 2 second clip at 2.1 goes on from 0.1.
  if (loop && length > 0)
    while (time_ >= length) time_ -= length;
  else
    Stop();
}

#pragma once
// One sound effect as the scene sets it up, and the player made for it.
#include <memory>
#include <string>

#include "host/audio/AudioClip.h"

class AudioSource;

struct Sound {
  std::string name;
  std::shared_ptr<const AudioClip> clip;
  AudioSource* source = nullptr;
  float Volumn = 1;
  bool loop = false;

  // Takes the source and gives it this record's clip, loop flag and volume.
  void SetSource(AudioSource* _source);
  void Play();
  void Stop();
  void SetLoop();
  void SetLoopCancel();
  void SetVolumn(float vol);
};

#pragma once
// The live audio sources of the engine, and what the mixer should play of them right now.
#include <cstdint>
#include <memory>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/render/ComponentList.h"

class AudioSource;

// One source's sound as the mixer needs it: a copy, so the audio thread never reads the scene.
struct VoiceState {
  const void* source = nullptr;
  std::uint32_t playCount = 0;  // a new count means start again from `startTime`
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float startTime = 0;
  bool loop = false;
  bool paused = false;
};

class AudioWorld {
 public:
  static AudioWorld& Current();

  ComponentList<AudioSource> sources;
  float masterVolume = 1;

  // The sources that are playing or paused, with their clip, volume and place.
  void Snapshot(std::vector<VoiceState>& out) const;
};

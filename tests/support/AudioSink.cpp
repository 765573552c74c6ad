/*
 * Compares each source's play count with the one kept from the previous poll and reports the
 * difference as clips.
 */
#include "tests/support/AudioSink.h"

#include "host/audio/AudioSource.h"
#include "host/audio/AudioWorld.h"

AudioSink::AudioSink() { Poll(); }

std::vector<const AudioClip*> AudioSink::Poll() {
  std::vector<const AudioClip*> started;
  for (const AudioSource* source : AudioWorld::Current().sources) {
    const std::uint32_t plays = source->playCount();
    // A source first met here counts from 0, so its plays since the last poll are reported.
    auto [it, fresh] = seen_.try_emplace(source, 0);
    for (std::uint32_t i = it->second; i < plays; ++i) started.push_back(source->clip.get());
    it->second = plays;
  }
  return started;
}

std::vector<std::string> AudioSink::PollNames() {
  std::vector<std::string> names;
  for (const AudioClip* clip : Poll()) names.push_back(clip ? clip->name : "");
  return names;
}

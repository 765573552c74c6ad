#pragma once
// Listens to the engine's audio: notes every clip a source starts (or restarts), however short, between two
// polls. Tests use it to see which sounds a piece of the game asked for.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct AudioClip;
class AudioSource;

class AudioSink {
 public:
  // Starts from now: what played before does not count.
  AudioSink();
  // The clips started since the last poll, in no particular order within one poll; a clip started twice
  // counts twice.
  std::vector<const AudioClip*> Poll();
  // The names of the clips started since the last poll.
  std::vector<std::string> PollNames();

 private:
  std::map<const AudioSource*, std::uint32_t> seen_;
};

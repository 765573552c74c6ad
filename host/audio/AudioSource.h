#pragma once
// Plays a clip. Its clock runs on real time (the time scale does not slow sound), so whether it is playing
// is known in headless runs too, where nothing is heard.
#include <cstdint>
#include <memory>

#include "host/audio/AudioClip.h"
#include "host/scene/Component.h"

class AudioWorld;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0..1
  bool playOnAwake = false;
  // Silent but still running: a muted source keeps its place and is heard again the moment it is unmuted.
  bool mute = false;

  // From the start of the clip (a playing source restarts).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  float time() const { return time_; }
  // Counts the Play calls, so that the mixer can tell a restart from a continuation.
  std::uint32_t playCount() const { return plays_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  // A clip started this frame has not sounded yet, whether its Update ran before or after the Play.
  std::int64_t playFrame_ = -1;
  std::uint32_t plays_ = 0;
  AudioWorld* world_ = nullptr;
};

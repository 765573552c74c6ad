#pragma once
// A clip as the animator plays it: a length, whether it loops, and events that call bound methods at set
// times. The renderer poses models from the clip's name and the animator's normalised time.
#include <functional>
#include <string>
#include <vector>

struct AnimationEvent {
  float time = 0;  // seconds from the clip's start, within [0, length]
  std::function<void()> function;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = true;
  std::vector<AnimationEvent> events;
};

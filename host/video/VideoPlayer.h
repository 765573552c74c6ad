#pragma once
// Plays a named clip on a UI picture, looping. No video files ship with the desktop game: a clip is drawn as a
// moving placeholder, the picture's colour drifting through the clip's own hue while a bright bar sweeps across
// it, so a player sees that something plays and which clip it is.
#include <string>

#include "host/scene/Component.h"

class Image;
class RectTransform;

class VideoPlayer : public Component {
 public:
  std::string clip;
  Image* target = nullptr;         // the picture the clip plays on
  RectTransform* sweep = nullptr;  // the placeholder's moving bar, inside the picture (optional)
  float sweepSeconds = 1.6f;       // one pass of the bar

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

  void Update() override;

 private:
  void Draw();
  bool playing_ = false;
  float time_ = 0;
};

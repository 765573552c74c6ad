#pragma once
// The developer's frame-time display: the smoothed frame time and rate at the top left of the window, drawn by
// the immediate-mode label pass. The desktop shows it with --show-fps.
#include <string>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class frame_count : public Component {
 public:
  float deltaTime = 0;
  Color textColor{0, 0, 0.5f, 1};

  void Update() override;
  void OnGUI() override;
  // "16.7 ms (60 fps)".
  std::string Caption() const;
};

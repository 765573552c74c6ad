/*
 * Keeps a running average of the frame time and prints it at the bottom left.
 */
#include "content/gallery/FrameTimeLabel.h"

#include <cstdio>

#include "host/input/Screen.h"
#include "host/time/Time.h"
#include "host/ui/GUI.h"

// Each frame closes a tenth of the gap, so single spikes barely move the number.
void FrameTimeLabel::Update() { smoothed += (Time::unscaledDeltaTime() - smoothed) * 0.1f; }

void FrameTimeLabel::OnGUI() {
  const int h = Screen::height() * 2 / 100;
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", smoothed * 1000.0f, smoothed > 0 ? 1.0f / smoothed : 0.0f);
  GUIStyle style;
  style.fontSize = h;
  style.textColor = Color(0.85f, 0.9f, 1.0f, 1);
  GUI::Label({8, float(Screen::height() - h - 4), float(Screen::width()), float(h)}, text, style);
}

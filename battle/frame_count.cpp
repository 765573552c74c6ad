#include "battle/frame_count.h"

#include <cstdio>

#include "host/input/Screen.h"
#include "host/time/Time.h"
#include "host/ui/GUI.h"

// The same smoothing as the battle's frame-rate meter: a tenth of each real frame time.
void frame_count::Update() { deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string frame_count::Caption() const {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", double(deltaTime) * 1000.0,
                deltaTime > 0 ? 1.0 / double(deltaTime) : 0.0);
  return text;
}

void frame_count::OnGUI() {
  const int h = Screen::height() * 2 / 100;
  GUIStyle style;
  style.fontSize = h;
  style.textColor = textColor;
  // Labels count from the bottom left: the top row of the window.
  GUI::Label({0, float(Screen::height() - h), float(Screen::width()), float(h)}, Caption(), style);
}

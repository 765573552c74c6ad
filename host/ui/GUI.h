#pragma once
// The immediate-mode label pass: components draw labels from OnGUI; the window draws them over everything
// after the frame. Rectangles are in window pixels, origin bottom-left, y up (as everywhere else).
#include <string>
#include <string_view>

#include "host/core/Math.h"
#include "host/ui/Rect.h"
#include "host/ui/Text.h"

struct GUIStyle {
  int fontSize = 14;  // pixels
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
};

struct GuiLabel {
  Rect rect;
  std::string text;
  GUIStyle style;
};

namespace GUI {
void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
}  // namespace GUI

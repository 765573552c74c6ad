#pragma once
// A line or paragraph of text in the UI, in the DejaVu font, wrapped to the element's width.
#include <cstdint>
#include <string>

#include "host/ui/Graphic.h"

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle : std::uint8_t { Normal, Bold };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;  // UI units
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
};

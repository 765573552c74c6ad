#pragma once
// A picture in the UI: a procedural sprite (or a plain rectangle) in a colour, whole or partly filled.
#include <cstdint>

#include "host/render/Sprite.h"
#include "host/ui/Graphic.h"

enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; it shows only on a Filled image.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

#pragma once
// The root of a screen-space UI drawn over the world. It is laid out in reference units (1080 x 1920 unless
// set) scaled to the window, and placed so that positions under it are window pixels (origin bottom-left).
// Canvases with a higher sorting order are drawn over, and take presses before, lower ones.
#include <cstdint>

#include "host/core/Math.h"
#include "host/input/Screen.h"
#include "host/scene/Component.h"

class RectTransform;
class UiSystem;

class Canvas : public Component {
 public:
  enum class ScreenMatch : std::uint8_t {
    Expand,              // the whole reference area fits in the window
    Shrink,              // the reference area covers the window
    MatchWidthOrHeight,  // blends the width (0) and height (1) ratios by matchWidthOrHeight
  };

  Vector2 referenceResolution{1080, 1920};
  ScreenMatch screenMatchMode = ScreenMatch::Expand;
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  // Window pixels per UI unit.
  float scaleFactor() const;
  float ScaleFactorFor(const ScreenState& screen) const;
  // Spreads the canvas over the window; the UI system does it every frame.
  void Fit(const ScreenState& screen);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  RectTransform* rect_ = nullptr;
  UiSystem* system_ = nullptr;
  bool wholeLayoutDue_ = false;
};

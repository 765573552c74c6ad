#pragma once
// A value between a minimum and a maximum, shown by a fill (stretched from the start of the slider to the
// value) and a handle (at the value). Dragging an interactable slider sets the value; a slider used as a
// gauge is made non-interactable so that presses go through it.
#include <cstdint>

#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

class RectTransform;

class Slider : public Selectable {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); handlers run when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

  void Awake() override;

 protected:
  void OnPointerDown(Vector2 screen) override;
  void OnDrag(Vector2 screen) override;

 private:
  float Constrain(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);
  float value_ = 0;
};

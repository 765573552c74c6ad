#pragma once
// A control that runs its click handlers when a press that began on it is released over it.
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  // A click from the keys or a controller.
  void Submit();

 protected:
  void OnPointerUp(bool overThis) override;
};

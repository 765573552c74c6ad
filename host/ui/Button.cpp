/*
 * Invokes the click handlers, but only while the control is interactable.
 */
#include "host/ui/Button.h"

void Button::Submit() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerUp(bool overThis) {
  if (overThis && IsInteractable()) onClick.Invoke();
}

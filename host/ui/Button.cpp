/*
 * Invokes onClick when the pointer is released over an interactable button.
 */
#include "host/ui/Button.h"

void Button::OnPointerUp(bool overThis) {
  if (overThis && IsInteractable()) onClick.Invoke();
}

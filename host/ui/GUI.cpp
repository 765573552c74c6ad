/*
 * Queues labels on the current UiSystem, copying the viewed text so it outlives the call.
 */
#include "host/ui/GUI.h"

#include "host/ui/UiSystem.h"

namespace GUI {
void Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  UiSystem::Current().AddLabel({rect, std::string(text), style});
}
}  // namespace GUI

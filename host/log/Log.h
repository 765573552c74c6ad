#pragma once
// The engine's log: plain lines, no levels. Tests capture the lines instead of printing them.
#include <functional>
#include <string_view>

namespace Log {
void Line(std::string_view text);
// Sends every line to the sink instead of stderr until it is reset with an empty function.
void SetSink(std::function<void(std::string_view)> sink);
}  // namespace Log

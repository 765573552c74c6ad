/*
 * Hands each line to the sink if one is set, otherwise to stderr.
 */
#include "host/log/Log.h"

#include <cstdio>

namespace {
std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}
}  // namespace

namespace Log {
void Line(std::string_view text) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void SetSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }
}  // namespace Log

/*
 * Pick reads the window size from the same two preference keys that Keep writes, and both put it
 * through IsWindowSize.
 */
#include "app/WindowSize.h"

#include "host/log/Log.h"
#include "host/storage/StoreTable.h"

namespace {
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
}  // namespace

namespace WindowSize {
Size Pick(const Options& options, const StoreTable& preferences) {
  const Size asked{options.windowWidth, options.windowHeight};
  if (options.windowGiven || !options.screenshot.empty()) return asked;
  const auto w = preferences.GetInteger(kWidth), h = preferences.GetInteger(kHeight);
  // Neither key present is no error, so nothing is logged; a width without a height falls through
  // to the warning.
  if (!w && !h) return asked;
  if (!w || !h || !IsWindowSize(*w, *h)) {
    Log::Line("slashbound: the stored window size is not one a window can have; opening at the default size");
    return asked;
  }
  return {int(*w), int(*h)};
}

void Keep(const Options& options, StoreTable& preferences, Size size) {
  // A size Pick would refuse is not written, so the pair stored earlier stays.
  if (!options.screenshot.empty() || !IsWindowSize(size.width, size.height)) return;
  const std::pair<std::string_view, int32_t> values[] = {{kWidth, size.width}, {kHeight, size.height}};
  preferences.SetInts(values);
}
}  // namespace WindowSize

#pragma once
// The window's size between starts, kept in the preferences: the size asked for on the command line wins,
// then the size of the last window, then the default. A stored size no window could have is ignored.
#include "app/Options.h"

class StoreTable;

namespace WindowSize {
struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};
// The size to open the window at.
Size Pick(const Options& options, const StoreTable& preferences);
// Kept for the next start; a screenshot run keeps nothing.
void Keep(const Options& options, StoreTable& preferences, Size size);
}  // namespace WindowSize

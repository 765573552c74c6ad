#pragma once
// The size of the window's drawing area in pixels; the front end keeps it current.
// Headless runs keep the UI's reference size, so one UI unit is one pixel there.
struct ScreenState {
  int width = 1080;
  int height = 1920;
  bool operator==(const ScreenState&) const = default;
};

namespace Screen {
int width();
int height();
}  // namespace Screen

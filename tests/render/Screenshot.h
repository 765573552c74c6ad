#pragma once
// The program's screenshots, taken in the test's own process through SDL's offscreen driver, and the pixels
// read back from the PNG it wrote.
#include <ostream>
#include <string>
#include <vector>

#include "app/Window.h"
#include "host/core/Math.h"

class GameObject;

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // A pixel at a window point (origin bottom-left, as the engine counts).
  Color At(Vector2 p) const;
};

inline const char* ApiName(Window::Api api) { return api == Window::Api::Es ? "Es" : "DesktopGl"; }
inline void PrintTo(Window::Api api, std::ostream* out) { *out << ApiName(api); }

// Whether this machine gives a context of the kind (the offscreen driver needs no X server); the reason when not.
bool CanDraw(Window::Api api, std::string& reason);

// Runs slashbound with the arguments and --screenshot, through a context of the kind; false (with a test
// failure) when the program fails or its picture does not load.
bool TakeScreenshot(Window::Api api, const std::vector<std::string>& args, Picture& picture);

// A point inside a UI element, as fractions of its rectangle.
Vector2 Inside(GameObject* element, float fx, float fy);
void ExpectColor(Color actual, Color expected, const char* what);

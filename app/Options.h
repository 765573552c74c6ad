#pragma once
// The command line of slashbound.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;
  std::int64_t maxFrames = -1;  // -1: until the game ends or the window closes
  std::uint32_t seed = 1;
  int stages = -1;
  std::string dataDir;
  std::string scene;
  int windowWidth = 540, windowHeight = 960;
  bool windowGiven = false;  // --window was on the command line
  std::string screenshot;
  int screenshotFrames = 30;
  bool showFps = false;  // the window shows the frame time at its top left
  bool gles = false;     // draw through OpenGL ES 3.0, as on a phone
  std::string audioOut;  // headless: the sound a device would play, as a WAV file
  std::string report;    // headless: one CSV row per stage attempt
  std::string record;    // a recording of the run goes to this file
  std::string replay;    // plays this recording back instead of taking input
};

// Parses argv; on a bad argument returns nothing and fills error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();
// Sizes a window may be given, from the command line or the preferences.
bool IsWindowSize(std::int64_t width, std::int64_t height);

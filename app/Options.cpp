/*
 * Turns the command line into an Options value in one pass from left to right, so a repeated
 * option keeps its last value. Options that take text are found in a table of member pointers, and
 * the others in a chain of comparisons that also checks their ranges. The first bad argument ends
 * the parse and discards everything read so far, which is why the helpers may leave half-written
 * values behind when they fail.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace {
// Accepts only text that is a number from end to end: from_chars skips no spaces, takes no leading
// plus sign and reports empty or overflowing text as an error. "12x" stores 12 in out but still
// returns false, because ptr stops before end.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The options whose value is a path or a name, which must not be empty.
constexpr std::pair<std::string_view, std::string Options::*> kTextOptions[] = {
    {"--data-dir", &Options::dataDir},   {"--scene", &Options::scene},   {"--screenshot", &Options::screenshot},
    {"--audio-out", &Options::audioOut}, {"--report", &Options::report}, {"--record", &Options::record},
    {"--replay", &Options::replay},
};

// Gives the member that a text option fills, or null for other names, which sends ParseOptions on
// to its comparisons. The name must match exactly.
std::string Options::*TextOption(std::string_view name) {
  for (const auto& [option, member] : kTextOptions)
    if (option == name) return member;
  return nullptr;
}

// "800x600" splits at the first x into 800 and 600; "800x600x2" fails because "600x2" is not a
// whole number.
bool ParseSize(std::string_view text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && IsWindowSize(w, h);
}
}  // namespace

// Both limits are inclusive. The 64-bit parameters let a caller check a stored value before
// narrowing it to int.
bool IsWindowSize(std::int64_t width, std::int64_t height) {
  return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

const char* UsageText() {
  return "usage: slashbound [options]\n"
         "  --help              show this text\n"
         "  --version           print the version\n"
         "  --headless          run without a window or audio device, at a fixed frame time\n"
         "  --autoplay          let the built-in bot play (headless or in the window)\n"
         "  --max-frames N      stop after N frames\n"
         "  --stages N          stop after N stages have been won (headless)\n"
         "  --seed N            seed of the game's random generator (default 1)\n"
         "  --data-dir DIR      where saves and logs live (default $XDG_DATA_HOME/slashbound)\n"
         "  --scene NAME        open this scene first\n"
         "  --window WxH        window size in pixels (default: the last window's, else 540x960)\n"
         "  --screenshot FILE   render, save a PNG after --frames N frames (default 30) and quit\n"
         "  --frames N          frames to render before the screenshot\n"
         "  --show-fps          show the frame time and rate at the top left of the window\n"
         "  --gles              draw through OpenGL ES 3.0, as a phone does, instead of desktop OpenGL 3.3\n"
         "  --audio-out FILE    with --headless: write the game's sound, as a device would play it, to a WAV file\n"
         "  --report FILE.csv   with --headless: write a row per stage attempt (stage, result, kills, coins, levels)\n"
         "  --record FILE       write the run (its seed, save and every frame's input) to FILE\n"
         "  --replay FILE       play a recorded run back (headless or in the window) to the same end; the seed,\n"
         "                      scene and save are the recording's, and the player's save is never touched\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Advancing i keeps the loop from reading the value as an option. The next argument is taken
    // whatever it looks like, even with leading dashes.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    bool ok = true;
    if (std::string Options::*text = TextOption(a)) {
      ok = value(v) && !v.empty();
      o.*text = v;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--max-frames") {
      // Zero is a real limit; negative numbers are refused because the default of -1 means no
      // limit.
      ok = value(v) && ParseNumber(v, o.maxFrames) && o.maxFrames >= 0;
    } else if (a == "--stages") {
      ok = value(v) && ParseNumber(v, o.stages) && o.stages >= 0;
    } else if (a == "--seed") {
      ok = value(v) && ParseNumber(v, o.seed);
    } else if (a == "--window") {
      ok = o.windowGiven = value(v) && ParseSize(v, o.windowWidth, o.windowHeight);
    } else if (a == "--show-fps") {
      o.showFps = true;
    } else if (a == "--gles") {
      o.gles = true;
    } else if (a == "--frames") {
      ok = value(v) && ParseNumber(v, o.screenshotFrames) && o.screenshotFrames > 0;
    } else {
      error = "unknown option " + std::string(a);
      return std::nullopt;
    }
    if (!ok) {
      // A missing value has already set its own message, which is kept; this relies on error being
      // empty on entry. "--frames 0" gives "bad value for --frames: 0".
      if (error.empty()) error = "bad value for " + std::string(a) + (v.empty() ? "" : ": " + std::string(v));
      return std::nullopt;
    }
  }
  return o;
}

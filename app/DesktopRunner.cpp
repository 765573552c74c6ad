#include "app/DesktopRunner.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/AudioDevice.h"
#include "app/Bot.h"
#include "app/FrameClock.h"
#include "app/OffscreenTarget.h"
#include "app/PngFile.h"
#include "app/Replay.h"
#include "app/RunMonitor.h"
#include "app/Window.h"
#include "app/WindowSize.h"
#include "battle/frame_count.h"
#include "content/GameScenes.h"
#include "host/ads/SimulatedAdNetwork.h"
#include "host/audio/AudioClips.h"
#include "host/audio/AudioWorld.h"
#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/ui/UiSystem.h"
#include "render/Renderer.h"
#include "reporting/Tallyrun.h"

namespace {
int Fail(const std::string& what) {
  std::fprintf(stderr, "slashbound: %s\n", what.c_str());
  return 1;
}

// SDL is started for one run and stopped at its end, whatever path the run takes out.
struct SdlSession {
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlSession() { SDL_Quit(); }
};
}  // namespace

int RunDesktop(const Options& options, const Recording* replay) {
  const bool screenshot = !options.screenshot.empty();
  SdlSession sdl;
  if (!sdl.ok) return Fail(std::string("no display for a window (") + SDL_GetError() + "); try --headless");
  // Without a display SDL falls back to drawing off screen: fine for a screenshot, but a game nobody can see
  // or close would run for ever.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!screenshot && (driver == "offscreen" || driver == "dummy"))
    return Fail("no display to show the window on; `slashbound --headless --autoplay` plays the demo without one");
  // Controllers plugged in now arrive as events of their own, like any plugged in later.
  if (!screenshot && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Line(std::string("slashbound: no game controllers (") + SDL_GetError() + "); keyboard and mouse only");
  std::string error;
  Window window(options.gles ? Window::Api::Es : Window::Api::DesktopGl);
  const WindowSize::Size size = WindowSize::Pick(options, SaveStore::Default().Preferences());
  if (!window.Open("Slashbound", size.width, size.height, screenshot, error)) return Fail(error);
  Renderer renderer;
  if (!renderer.Init()) return Fail("the OpenGL renderer does not start");
  std::unique_ptr<OffscreenTarget> target;
  if (screenshot) {
    target = std::make_unique<OffscreenTarget>();
    if (!target->Create(options.windowWidth, options.windowHeight)) return Fail("no off-screen image to draw into");
  }
  // The advertising network outlives the engine, whose scenes hold on to it.
  SimulatedAdNetwork ads(AdSettings::Load());
  AdNetwork::SetPlatform(&ads);
  Engine engine(options.seed);
  RegisterGameScenes(engine.scenes);
  AudioDevice audio;
  if (!screenshot) {
    AudioClips::SynthesiseAll();
    if (!audio.Open(error)) Log::Line("slashbound: no sound device (" + error + "); playing on without sound");
  }
  const std::string first = options.scene.empty() ? FirstSceneName() : options.scene;
  if (!engine.scenes.Has(first)) {
    Fail("no scene named \"" + first + "\"");
    return 2;  // bad input, as everywhere else
  }
  engine.render = [&] { renderer.Render(engine, engine.screen.width, engine.screen.height); };
  SceneManager::LoadScene(first);
  std::optional<Bot> bot;
  if (options.autoplay) bot.emplace(options.seed);
  std::optional<ReplayPlayer> player;
  if (replay) player.emplace(*replay, engine);
  std::optional<ReplayRecorder> recorder;
  if (!options.record.empty() && !recorder.emplace().Open(options, engine, error)) {
    Fail(error);
    return 2;  // bad input, as everywhere else
  }
  RunMonitor monitor;
  StateDigest digest;

  const double ticks = double(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  FrameClock clock;
  for (long long frame = 1;; ++frame) {
    // A replay's input is the recording's: the window's only keeps it open.
    if (!window.PumpEvents(engine, !player) || engine.quitRequested) break;
    if (player && player->over()) break;
    // The bot's finger replaces the mouse.
    if (bot) bot->Think(engine);
    if (screenshot) engine.screen = {options.windowWidth, options.windowHeight};
    const Uint64 now = SDL_GetPerformanceCounter();
    // Screenshots step at a fixed frame time, so the same frames give the same picture.
    double dt = screenshot ? FrameClock::kPeriod : clock.Count(double(now - last) / ticks);
    last = now;
    // Replayed frames take the recorded times, and come at that pace.
    if (player) dt = player->Give(engine);
    if (recorder) recorder->Take(engine, float(dt));
    engine.Frame(float(dt));
    monitor.Observe(engine);
    digest.Observe(engine);
    // The first scene is in after the first frame.
    if (engine.time.frameCount == 1) Vellora::Tallyrun::AfterSceneLoad();
    // Made once the first scene is open, and kept across scene loads from then on.
    if (frame == 1 && options.showFps) {
      GameObject* meter = GameObject::Create("frame_count");
      meter->AddComponent<frame_count>();
      DontDestroyOnLoad(meter);
    }
    renderer.FinishFrame(engine.ui->labels(), engine.screen.width, engine.screen.height);
    if (screenshot && frame >= options.screenshotFrames) {
      target->BindForReading();
      const auto pixels = Renderer::ReadPixels(options.windowWidth, options.windowHeight);
      if (!WritePng(options.screenshot, options.windowWidth, options.windowHeight, pixels, error)) return Fail(error);
      std::printf("slashbound: wrote %s (%dx%d, scene %s, %lld frames)\n", options.screenshot.c_str(),
                  options.windowWidth, options.windowHeight, first.c_str(), frame);
      return 0;
    }
    // Screenshot frames are drawn off screen as fast as they come, but each is finished before the next:
    // nothing swaps there, and a driver left to queue frames keeps every one of them in memory.
    if (screenshot) {
      target->FinishFrame();
      continue;
    }
    window.Swap();
    audio.Feed(*engine.audio);
    if (options.maxFrames >= 0 && frame >= options.maxFrames) break;
    const double rest =
        clock.Rest(double(SDL_GetPerformanceCounter() - start) / ticks, player ? dt : FrameClock::kPeriod);
    if (rest > 0) SDL_Delay(Uint32(std::lround(rest * 1000.0)));
  }
  WindowSize::Size windowed;
  window.WindowedSize(windowed.width, windowed.height);
  WindowSize::Keep(options, SaveStore::Default().Preferences(), windowed);
  if (!recorder && !player) return 0;
  RunReport report = monitor.report();
  report.wallSeconds = double(SDL_GetPerformanceCounter() - start) / ticks;
  std::printf("%s\n", FormatReport(report, options.seed).c_str());
  const ReplayEnd end = EndOf(report, options.seed, digest);
  if (recorder && !recorder->Close(end, error)) return Fail(error);
  if (player && player->over() && !player->Matches(end, error)) return Fail(error);
  return 0;
}

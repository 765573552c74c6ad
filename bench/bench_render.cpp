// Drawing frames of the densest wave at 540 x 960 through SDL's offscreen video driver, into the same
// off-screen target as the screenshots. On a machine without a GPU that is Mesa's software rasteriser,
// limited to two threads here (LP_NUM_THREADS, unless already set) as on a small laptop. Each frame is
// finished (glFinish) before the next, so the time is the whole frame's wall time.
// SLASHBOUND_BENCH_FRAMES=N fixes the measured frames; SLASHBOUND_BENCH_PNG=file writes the last one;
// SLASHBOUND_BENCH_GLES=1 draws through OpenGL ES 3.0, as a phone does.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <sys/resource.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/OffscreenTarget.h"
#include "app/PngFile.h"
#include "app/Window.h"
#include "bench/BattleFight.h"
#include "host/ui/UiSystem.h"
#include "render/Renderer.h"

namespace {
constexpr int kWidth = 540, kHeight = 960;

using Clock = std::chrono::steady_clock;

// The processor time of every thread of the process, the rasteriser's included.
double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_DensestWaveDrawn(benchmark::State& state, Renderer* renderer, OffscreenTarget* target) {
  BattleFight fight(kDensestStage, kDensestWave, {kWidth, kHeight});
  Engine& engine = fight.engine();
  Clock::duration drawing{};
  engine.render = [&] {
    const auto start = Clock::now();
    renderer->Render(engine, kWidth, kHeight);
    drawing += Clock::now() - start;
  };
  // A few frames first: shaders and texts are made on their first use.
  for (int i = 0; i < 30; ++i) {
    engine.Frame(kFightFrame);
    renderer->FinishFrame(engine.ui->labels(), kWidth, kHeight);
    glFinish();
  }
  drawing = {};
  const double processStart = ProcessSeconds();
  const auto start = Clock::now();
  long uiDraws = 0;
  for (auto _ : state) {
    engine.Frame(kFightFrame);
    renderer->FinishFrame(engine.ui->labels(), kWidth, kHeight);
    glFinish();
    uiDraws += renderer->uiDraws();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double frames = double(state.iterations());
  state.counters["ms/frame"] = seconds * 1000.0 / frames;
  state.counters["fps"] = frames / seconds;
  // All threads' work: on a busy machine a steadier figure than the wall time.
  state.counters["cpu ms/frame"] = (ProcessSeconds() - processStart) * 1000.0 / frames;
  // Handing the frame to the driver, without waiting for its pixels.
  state.counters["submit ms/frame"] = std::chrono::duration<double>(drawing).count() * 1000.0 / frames;
  state.counters["enemies"] = fight.enemies();
  state.counters["ui draws/frame"] = double(uiDraws) / frames;
  // The last frame as a picture, to look at what was measured.
  if (const char* png = std::getenv("SLASHBOUND_BENCH_PNG")) {
    target->BindForReading();
    std::string error;
    if (!WritePng(png, kWidth, kHeight, Renderer::ReadPixels(kWidth, kHeight), error))
      state.SkipWithError(error.c_str());
  }
  state.counters["resident MB"] = ResidentMegabytes();
}
}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("LP_NUM_THREADS", "2", 0);
  benchmark::Initialize(&argc, argv);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("bench_render: skipped, SDL's offscreen video does not start here (%s)\n", SDL_GetError());
    return 0;
  }
  {
    std::string error;
    Window window(std::getenv("SLASHBOUND_BENCH_GLES") ? Window::Api::Es : Window::Api::DesktopGl);
    Renderer renderer;
    OffscreenTarget target;
    if (!window.Open("bench_render", kWidth, kHeight, true, error)) {
      std::printf("bench_render: skipped, no OpenGL context on this machine (%s)\n", error.c_str());
    } else if (!renderer.Init() || !target.Create(kWidth, kHeight)) {
      std::printf("bench_render: skipped, the OpenGL context cannot run the renderer\n");
    } else {
      benchmark::AddCustomContext("GL renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
      benchmark::AddCustomContext("GL version", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
      benchmark::AddCustomContext("LP_NUM_THREADS", std::getenv("LP_NUM_THREADS"));
      auto* b = benchmark::RegisterBenchmark("BM_DensestWaveDrawn", BM_DensestWaveDrawn, &renderer, &target);
      b->Unit(benchmark::kMillisecond)->UseRealTime();
      if (const char* frames = std::getenv("SLASHBOUND_BENCH_FRAMES")) b->Iterations(std::atoi(frames));
      benchmark::RunSpecifiedBenchmarks();
    }
  }
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "render/WorldTarget.h"
#include "tests/render/Screenshot.h"

namespace {
constexpr int kSide = 64;

struct Destination {
  const char* name;
  GLenum format;
};
// A phone's window is often without alpha, or of 16-bit colour; the screenshots' target is RGBA8.
const Destination kDestinations[] = {
    {"Rgba8", GL_RGBA8}, {"Rgb8", GL_RGB8}, {"Rgb565", GL_RGB565}, {"Rgb10A2", GL_RGB10_A2}};

void PrintTo(const Destination& destination, std::ostream* out) { *out << destination.name; }

using Params = std::tuple<Window::Api, WorldTarget::Smoothing, Destination>;

const char* SmoothingName(WorldTarget::Smoothing smoothing) {
  return smoothing == WorldTarget::Smoothing::EdgePass ? "EdgePass" : "Multisampled";
}

std::string CaseName(const testing::TestParamInfo<Params>& info) {
  const auto& [api, smoothing, destination] = info.param;
  return std::string(ApiName(api)) + SmoothingName(smoothing) + destination.name;
}
}  // namespace

static void PrintTo(WorldTarget::Smoothing smoothing, std::ostream* out) { *out << SmoothingName(smoothing); }

// The world's buffers reach any colour buffer the frame may be drawn into, whichever way their edges are
// smoothed and whichever kind of context draws: OpenGL ES refuses to resolve samples into a buffer of another
// format, and the world would then be missing from the frame.
class WorldTargetCopy : public testing::TestWithParam<Params> {};

TEST_P(WorldTargetCopy, TheWorldReachesTheFramesTarget) {
  const auto& [api, smoothing, destination] = GetParam();
  std::string reason;
  if (!CanDraw(api, reason)) GTEST_SKIP() << "no such OpenGL context on this machine (" << reason << ")";
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    Window window(api);
    ASSERT_TRUE(window.Open("world target", kSide, kSide, true, reason)) << reason;
    GLuint frame = 0, colour = 0;
    glGenFramebuffers(1, &frame);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, destination.format, kSide, kSide);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, kSide, kSide);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    WorldTarget world;
    ASSERT_TRUE(world.Init(smoothing));
    ASSERT_TRUE(world.Begin(kSide, kSide));
    // A flat world: the edge pass has no edges to blend, so the colour comes through as drawn.
    glClearColor(1, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world.Resolve();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), frame) << "the frame's target is bound again for the UI";
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadPixels(kSide / 2, kSide / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Within what 16-bit colour keeps of each channel.
    EXPECT_NEAR(pixel[0], 255, 5);
    EXPECT_NEAR(pixel[1], 128, 5);
    EXPECT_NEAR(pixel[2], 0, 5);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &frame);
  }
  SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(Targets, WorldTargetCopy,
                         testing::Combine(testing::Values(Window::Api::DesktopGl, Window::Api::Es),
                                          testing::Values(WorldTarget::Smoothing::Multisampled,
                                                          WorldTarget::Smoothing::EdgePass),
                                          testing::ValuesIn(kDestinations)),
                         CaseName);

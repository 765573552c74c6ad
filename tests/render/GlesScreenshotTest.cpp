#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/render/Screenshot.h"

// A phone draws through OpenGL ES: the fight seen through it (lit and outlined meshes, particles, trails,
// shapes and text of the HUD, the world's smoothed edges) must look as it does through desktop OpenGL. Low
// precision where desktop GL has full, a call ES lacks or a format it refuses would show as pixels apart.
TEST(GlesScreenshot, TheFightLooksAsItDoesThroughDesktopGl) {
  std::string reason;
  if (!CanDraw(Window::Api::Es, reason)) GTEST_SKIP() << "no OpenGL ES 3.0 context on this machine (" << reason << ")";
  if (!CanDraw(Window::Api::DesktopGl, reason))
    GTEST_SKIP() << "no desktop OpenGL context to compare with (" << reason << ")";

  const std::vector<std::string> fight = {"--scene", "Game", "--autoplay", "--seed", "1", "--frames", "600"};
  Picture es, desktop;
  ASSERT_TRUE(TakeScreenshot(Window::Api::Es, fight, es));
  ASSERT_TRUE(TakeScreenshot(Window::Api::DesktopGl, fight, desktop));
  ASSERT_EQ(es.w, desktop.w);
  ASSERT_EQ(es.h, desktop.h);

  // Drivers may round a last bit differently between the two kinds; more than that is a fault.
  int apart = 0;
  for (std::size_t i = 0; i < es.rgb.size(); i += 3)
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(int(es.rgb[i + c]) - int(desktop.rgb[i + c])) > 2) {
        ++apart;
        break;
      }
  EXPECT_LE(apart, es.w * es.h / 1000) << apart << " of " << es.w * es.h << " pixels differ";
}

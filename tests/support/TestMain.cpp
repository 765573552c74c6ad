// Every test program starts here: the environment every test runs under, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime of GCC 12 takes some dynamically allocated thread-local blocks (the GL driver's, by
// where malloc happens to place them) for an old glibc layout and reads garbage as their bounds, so the leak
// check crashes at exit. Its thread-local interception is off; ASAN_OPTIONS still wins.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
  // No sound device, no display and no access reports to the real address; a variable already set wins, and
  // the programs the tests start inherit these.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SLASHBOUND_REPORTING_ACCESS_URL", "off", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

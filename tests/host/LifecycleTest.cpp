#include <gtest/gtest.h>

#include "tests/support/Recorder.h"
#include "tests/support/TestWorld.h"

TEST(Lifecycle, Smoke) {
  TestWorld w;
  CallLog log;
  Recorder::sink = &log;
  GameObject* a = w.Make("a");
  a->AddComponent<Recorder>();
  w.Step();
  Recorder::sink = nullptr;
  EXPECT_EQ(log.lines.front(), "a.Awake");
}

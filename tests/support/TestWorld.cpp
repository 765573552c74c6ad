/*
 * Steps an engine by the same frame time on every call and feeds it a pointer whose last position
 * is remembered here.
 */
#include "tests/support/TestWorld.h"

#include "host/system/Links.h"
#include "host/time/Time.h"

TestWorld::TestWorld(std::uint32_t seed, float frame) : frameTime(frame), engine_(std::make_unique<Engine>(seed)) {
  // A test never launches the system's opener; those that look at links put in their own.
  Links::SetOpener([](const std::string&) {});
}

TestWorld::~TestWorld() = default;

void TestWorld::RegisterScene(const std::string& name, std::function<void()> builder) {
  engine_->scenes.Register(name, std::move(builder));
}

void TestWorld::Open(const std::string& name) {
  SceneManager::LoadScene(name);
  Step();
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Frame(frameTime);
}

// Rounds to the nearest frame: at 1/60, 0.51 seconds is 30.6 frames and runs 31.
void TestWorld::StepSeconds(float seconds) { Step(static_cast<int>(seconds / frameTime + 0.5f)); }

bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  // Tests once more, so a condition met by the last allowed frame still counts.
  return condition();
}

void TestWorld::SetTimeScale(float scale) { Time::SetTimeScale(scale); }

void TestWorld::PointerDown(Vector2 screen) {
  pointerAt_ = screen;
  engine_->pointer.SetRaw(true, screen);
}

void TestWorld::PointerMove(Vector2 screen) {
  pointerAt_ = screen;
  engine_->pointer.SetRaw(engine_->pointer.rawPressed(), screen);
}

// A release carries no position of its own, so it happens where the pointer last was.
void TestWorld::PointerUp() { engine_->pointer.SetRaw(false, pointerAt_); }

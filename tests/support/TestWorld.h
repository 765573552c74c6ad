#pragma once
// A headless world for tests: an engine at a fixed frame time, a scene to build in, and a pointer to press.
#include <functional>
#include <memory>
#include <string>

#include "host/core/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Prefab.h"

class TestWorld {
 public:
  explicit TestWorld(std::uint32_t seed = 1, float frameTime = 1.0f / 60.0f);
  ~TestWorld();

  Engine& engine() { return *engine_; }
  float frameTime;

  // Registers a scene builder under a name (and opens it at once with Open).
  void RegisterScene(const std::string& name, std::function<void()> builder);
  void Open(const std::string& name);
  GameObject* Make(const std::string& name, Transform* parent = nullptr) { return GameObject::Create(name, parent); }
  GameObject* Spawn(const Prefab& prefab, Transform* parent = nullptr) { return Instantiate(prefab, parent); }

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until the condition holds; false when maxFrames passed first.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames);
  void SetTimeScale(float scale);

  // The finger, in screen pixels; it takes effect at the next frame's input poll.
  void PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  void PointerUp();

  GameObject* Find(const std::string& name) { return GameObject::Find(name); }

 private:
  std::unique_ptr<Engine> engine_;
  Vector2 pointerAt_{0, 0};
};

#pragma once
// The engine: owns the clocks, the random generator, the pointer, scenes, routines, tweens, physics,
// navigation, the UI, the render and audio data, and runs one frame in a fixed order. One engine is current
// at a time (the app's or a test's).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/haptics/Haptics.h"
#include "host/input/Pointer.h"
#include "host/input/Screen.h"
#include "host/routines/RoutineScheduler.h"
#include "host/scene/SceneManager.h"
#include "host/time/Random.h"
#include "host/time/Time.h"

class Component;
class GameObject;
class Physics;
class Navigation;
class TweenEngine;
class UiSystem;
class RenderWorld;
class AudioWorld;

class Engine {
 public:
  explicit Engine(std::uint32_t seed = 1);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  // One frame: input, clocks, fixed steps, Update, agents, routines, tweens, LateUpdate, end of frame,
  // then rendering (when a front end set one) and the immediate-mode GUI pass.
  void Frame(float realDeltaSeconds);
  void ApplicationFocus(bool focused);
  std::function<void()> render;

  TimeState time;
  RandomGenerator random;
  Pointer pointer;
  ScreenState screen;
  RoutineScheduler routines;
  SceneRegistry scenes;
  std::unique_ptr<Physics> physics;
  std::unique_ptr<Navigation> navigation;
  std::unique_ptr<TweenEngine> tweens;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<RenderWorld> renderWorld;
  std::unique_ptr<AudioWorld> audio;
  HapticState haptics;

  // Frame passes are numbered; what joins during a pass first runs in a later one.
  std::uint64_t pass() const { return pass_; }
  std::size_t componentCount() const { return all_.size(); }

  // Objects built between these wait for their hooks until the outermost build ends.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Drops destroyed components from the frame lists (end of frame, and before a scene's memory goes).
  void ReleaseDestroyed();

 private:
  friend class GameObject;
  friend class Component;
  friend void Destroy(GameObject*, float);
  void Register(Component* c);
  // Marks the component live and calls its OnEnable; it joins the frame passes from the next pass on.
  void GoLive(Component* c);
  void DestroyLater(GameObject* obj, float delay);
  void FixedStep();
  void RunStarts();
  void CallPass(std::vector<Component*>& list, void (Component::*hook)(), bool needsStart);
  void EndOfFrame();

  std::uint64_t pass_ = 1;
  int buildDepth_ = 0;
  std::vector<GameObject*> built_;
  bool anyDestroyed_ = false;
  std::vector<Component*> all_, fixed_, update_, late_, gui_, focus_, pendingStart_;
  struct DelayedDestroy {
    GameObject* obj;
    double at;
  };
  std::vector<DelayedDestroy> delayed_;
  Engine* previous_ = nullptr;
};

#pragma once
// The engine: owns the clocks, the random generator, the pointer, scenes, routines, tweens, physics,
// navigation, the UI, the render and audio data, and runs one frame in a fixed order. One engine is current
// at a time (the app's or a test's).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/haptics/Haptics.h"
#include "host/input/Controls.h"
#include "host/input/Pointer.h"
#include "host/input/Screen.h"
#include "host/routines/RoutineScheduler.h"
#include "host/scene/Component.h"
#include "host/scene/SceneManager.h"
#include "host/time/Random.h"
#include "host/time/Time.h"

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

  // Inline: called from nearly every hook.
  static Engine& Current() { return *current_; }
  static bool HasCurrent() { return current_ != nullptr; }

  // One frame: input, clocks, fixed steps, Update, agents, routines, tweens, LateUpdate, end of frame,
  // then rendering (when a front end set one) and the immediate-mode GUI pass.
  void Frame(float realDeltaSeconds);
  void ApplicationFocus(bool focused);
  // The focus changes handed in since the last frame began, in order (what a recording keeps of them).
  const std::vector<bool>& focusChanges() const { return focusChanges_; }
  std::function<void()> render;

  TimeState time;
  RandomGenerator random;
  // Draws that must not shift the game's seeded sequence (which promotion shows), seeded from the system
  // unless a recording gives the seed back.
  RandomGenerator sideRandom;
  std::uint32_t sideSeed() const { return sideSeed_; }
  void SeedSide(std::uint32_t seed) {
    sideSeed_ = seed;
    sideRandom.Seed(seed);
  }
  Pointer pointer;
  Controls controls;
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
  // The game asked to end the run (Application::Quit); the front end decides how.
  bool quitRequested = false;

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
  // Live components with one hook, in the order they were made. Pooled objects go on and off many times a
  // frame, so a pass does not look through the ones that are off: who goes live waits in `joining`, who goes
  // off stays listed, and the next pass over the list merges the one in and drops the other as it walks.
  struct HookList {
    explicit HookList(std::uint8_t h) : hook(h) {}
    std::uint8_t hook;
    bool walking = false;  // a pass is under way: `live` must stay put, and no second pass may start
    std::vector<Component*> live, joining, taken, next;
  };
  // One frame pass: calls call(c) for each live, armed (and, with kNeedsStart, started) component, in order.
  template <bool kNeedsStart, class Call>
  void Walk(HookList& list, Call call);
  void EndOfFrame();

  std::uint32_t sideSeed_ = 0;
  std::uint64_t pass_ = 1;
  int buildDepth_ = 0;
  std::vector<GameObject*> built_;
  bool anyDestroyed_ = false;
  std::uint64_t made_ = 0;  // components registered so far: each one's place in the pass order
  std::vector<Component*> all_, pendingStart_;
  HookList fixed_{Component::kFixedUpdate}, update_{Component::kUpdate}, late_{Component::kLateUpdate},
      gui_{Component::kOnGUI}, focus_{Component::kFocus};
  struct DelayedDestroy {
    GameObject* obj;
    double at;
  };
  std::vector<DelayedDestroy> delayed_;
  std::vector<bool> focusChanges_;
  Engine* previous_ = nullptr;
  static inline Engine* current_ = nullptr;
  static void MakeCurrent(Engine* e) {
    current_ = e;
    TimeState::current = e ? &e->time : nullptr;
  }
};

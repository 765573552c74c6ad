#pragma once
// Base of every behaviour. Override the hooks you need; the engine calls only the ones a class overrides.
#include <cstdint>
#include <string>
#include <type_traits>

#include "host/core/Name.h"
#include "host/routines/Routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnGUI() {}

  bool enabled() const { return enabled_; }
  // Off to on calls OnEnable (when the object is active), on to off OnDisable; the same value calls nothing.
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const { return live_; }
  // Unique within its engine and never given again: an identity that, unlike an address, no later component
  // can take over.
  std::uint64_t serial() const { return made_; }

  // Runs the routine's first step now; it is stopped when this object is deactivated or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine& routine);
  void StopAllCoroutines();

  const std::string& name() const;
  bool CompareTag(Name tag) const;
  template <class T>
  T* GetComponent() const;

  // Engine services tag the components they look after, so that their per-frame passes need no type look-ups.
  enum class ServiceTag : std::uint8_t { None, UiElement };
  ServiceTag serviceTag() const { return serviceTag_; }

  // Which hooks a class overrides, so that frame passes skip the rest.
  enum Hook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8, kFocus = 16 };

 protected:
  ServiceTag serviceTag_ = ServiceTag::None;

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;
  template <class T>
  friend class ComponentList;
  template <class T>
  static constexpr std::uint8_t HooksOf();

  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered and no OnDisable since
  bool started_ = false;
  bool queuedStart_ = false;  // waiting in the engine's list of components due a Start
  bool destroyed_ = false;
  std::uint8_t hooks_ = 0;
  std::uint8_t listed_ = 0;                  // hooks whose engine lists hold it (live, or on its way in or out)
  std::uint64_t made_ = 0;                   // registration order, the order of every frame pass
  std::uint64_t armedPass_ = 0;              // frame passes numbered at or below this one skip it
  std::uint32_t routines_ = 0xFFFFFFFFu;     // head of this component's routine list
  std::uint32_t serviceSlot_ = 0xFFFFFFFFu;  // where a service's list holds it (a component is in one at most)
};

template <class T>
constexpr std::uint8_t Component::HooksOf() {
  using Plain = void (Component::*)();
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) m |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) m |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) m |= kLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>) m |= kOnGUI;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>) m |= kFocus;
  return m;
}

/*
 * Switches a component on and off, delivering the hooks that go with it, and hands its routines to
 * the current engine's scheduler.
 */
#include "host/scene/Component.h"

#include "host/core/Engine.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!awoken_ || destroyed_ || !gameObject->live_) return;
  if (on && !live_) {
    Engine::Current().GoLive(this);
  } else if (!on && live_) {
    // Cleared before the hook, so that code running inside OnDisable already sees the component as
    // not live.
    live_ = false;
    OnDisable();
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  RoutineHandle h = routine.Release();
  if (!h) return {};
  if (!gameObject || !gameObject->live_ || destroyed_) {
    Log::Line("routine not started: \"" + name() + "\" is inactive");
    // The handle is released and no scheduler takes it, so it is destroyed here.
    h.destroy();
    return {};
  }
  return Engine::Current().routines.Start(this, h);
}

void Component::StopCoroutine(Coroutine& routine) {
  Engine::Current().routines.Stop(routine);
  routine = {};
}

void Component::StopAllCoroutines() { Engine::Current().routines.StopAll(this); }

const std::string& Component::name() const { return gameObject->name; }
bool Component::CompareTag(Name tag) const { return gameObject->tag == tag; }

/*
 * Plays one clip per integer parameter: the parameter's value selects the clip, and each parameter
 * keeps its own time. SetInteger, AddClip and OnEnable restart playback through Start, and Update
 * moves every parameter on through Advance, which calls the events passed in that frame. Those
 * events may call back into the animator, so clips are held by index rather than by pointer, and a
 * generation counter tells Advance that its parameter was restarted under it.
 */
#include "host/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

namespace {
// A frame longer than this many loops of a clip only fires the events of the last ones.
constexpr int kMaxPassesPerFrame = 64;
}  // namespace

Animator::Parameter* Animator::Find(Name name) {
  for (Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::Find(Name name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

// The returned reference lasts only until another parameter is declared, which may move the
// vector.
Animator::Parameter& Animator::Declare(Name name) {
  if (Parameter* p = Find(name)) return *p;
  parameters_.push_back({name});
  Parameter& p = parameters_.back();
  p.clip = ClipFor(name, p.value);
  return p;
}

int Animator::ClipFor(Name parameter, int value) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].value == value && clips_[i].parameter == parameter) return static_cast<int>(i);
  return -1;
}

// fresh lets an event at time 0 fire on the next advance; the new generation stops an Advance
// still running for the old playback.
void Animator::Start(Parameter& p) {
  p.time = 0;
  p.fresh = true;
  ++p.generation;
}

void Animator::AddClip(Name parameter, int value, AnimationClip clip) {
  // Written as a negation so that a NaN length is refused too. Advance and normalizedTime divide
  // by the length.
  if (!(clip.length > 0)) {
    Log::Line("animator on \"" + gameObject->name + "\": clip \"" + clip.name + "\" has no length, not added");
    return;
  }
  // Clamped and sorted because Advance stops at the first event beyond the frame's end; the stable
  // sort keeps events of equal time in the order given.
  for (AnimationEvent& e : clip.events) e.time = std::clamp(e.time, 0.0f, clip.length);
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  const int existing = ClipFor(parameter, value);
  if (existing >= 0) {
    clips_[static_cast<std::size_t>(existing)].clip = std::move(clip);
  } else {
    clips_.push_back({parameter, value, std::move(clip)});
  }
  Parameter& p = Declare(parameter);
  if (p.value == value) {
    p.clip = ClipFor(parameter, value);
    Start(p);
  }
}

void Animator::SetInteger(Name parameter, int value) {
  Parameter& p = Declare(parameter);
  // Setting the same value every frame does not restart the clip.
  if (p.value == value) return;
  p.value = value;
  p.clip = ClipFor(parameter, value);
  Start(p);
}

int Animator::GetInteger(Name parameter) const {
  const Parameter* p = Find(parameter);
  return p ? p->value : 0;
}

// Null when no clip matches the value. The pointer holds only until AddClip next grows the list.
const AnimationClip* Animator::currentClip(Name parameter) const {
  const Parameter* p = Find(parameter);
  return p && p->clip >= 0 ? &clips_[static_cast<std::size_t>(p->clip)].clip : nullptr;
}

float Animator::normalizedTime(Name parameter) const {
  const Parameter* p = Find(parameter);
  if (!p || p->clip < 0) return 0;
  return static_cast<float>(p->time / clips_[static_cast<std::size_t>(p->clip)].clip.length);
}

void Animator::OnEnable() {
  for (Parameter& p : parameters_) Start(p);
}

void Animator::Update() {
  const double dt = Time::deltaTime();
  // With time stopped nothing advances, and an event at time 0 stays pending.
  if (dt <= 0) return;
  // Index loops throughout: an event may declare parameters or add clips.
  for (std::size_t i = 0; i < parameters_.size() && isActiveAndEnabled(); ++i) Advance(i, dt);
}

void Animator::Advance(std::size_t index, double dt) {
  Parameter& p = parameters_[index];
  if (p.clip < 0) return;
  const std::size_t clipIndex = static_cast<std::size_t>(p.clip);
  const double length = clips_[clipIndex].clip.length;
  const bool loop = clips_[clipIndex].clip.loop;
  const double from = p.time;
  // A clip that does not loop stops at its length and stays there, its normalised time at 1.
  const double to = loop ? from + dt : std::min(from + dt, length);
  const bool fresh = p.fresh;
  const std::uint32_t generation = p.generation;
  p.fresh = false;
  // Inside the first pass, the common case, the wrap leaves the time as it is and the pass is the first.
  const bool wraps = loop && to >= length;
  // Time and fresh are stored before any event runs, so a restart made by an event is not
  // overwritten. From here on p must not be used, since an event may move the vector.
  p.time = wraps ? std::fmod(to, length) : to;

  const int lastPass = wraps ? static_cast<int>(std::floor(to / length)) : 0;
  for (int pass = std::max(0, lastPass - kMaxPassesPerFrame); pass <= lastPass; ++pass) {
    for (std::size_t e = 0; e < clips_[clipIndex].clip.events.size(); ++e) {
      // Events fire when later than from and up to to. With length 1, from 0.9 and to 1.2, one at
      // 0.95 fires in pass 0 and one at 0.1 in pass 1, at 1.1; one at 0.5 falls outside both.
      const double at = pass * length + clips_[clipIndex].clip.events[e].time;
      if (at > to) break;
      // An event exactly at from already fired last frame, unless playback has just started.
      if (at < from || (at == from && !fresh)) continue;
      // A copy: the event may replace the very clip it belongs to.
      const std::function<void()> call = clips_[clipIndex].clip.events[e].function;
      if (call) call();
      // An event that disabled the animator or restarted this parameter ends the old playback, and
      // its remaining events are dropped.
      if (!isActiveAndEnabled() || parameters_[index].generation != generation) return;
    }
  }
}

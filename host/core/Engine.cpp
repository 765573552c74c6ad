#include "host/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "host/audio/AudioWorld.h"
#include "host/http/HttpClient.h"
#include "host/log/Log.h"
#include "host/navigation/Navigation.h"
#include "host/physics/Physics.h"
#include "host/render/RenderWorld.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/tweens/TweenEngine.h"
#include "host/ui/UiSystem.h"

Engine::Engine(std::uint32_t seed)
    : random(seed),
      physics(std::make_unique<Physics>()),
      navigation(std::make_unique<Navigation>()),
      tweens(std::make_unique<TweenEngine>()),
      ui(std::make_unique<UiSystem>()),
      renderWorld(std::make_unique<RenderWorld>()),
      audio(std::make_unique<AudioWorld>()),
      previous_(current_) {
  MakeCurrent(this);
  SeedSide(std::random_device{}());
  time.wallStart =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  all_.reserve(4096);
  pendingStart_.reserve(4096);
  for (HookList* list : {&fixed_, &update_, &late_, &gui_, &focus_})
    for (auto* v : {&list->live, &list->joining, &list->taken, &list->next}) v->reserve(1024);
}

Engine::~Engine() {
  // Its objects end under it, whichever engine is current meanwhile.
  Engine* const was = current_;
  MakeCurrent(this);
  scenes.UnloadAll();
  // Engines nest: the one made before this is current again. One that ends before a later one leaves the
  // later one current and drops out of the chain.
  if (was == this) {
    MakeCurrent(previous_);
    return;
  }
  MakeCurrent(was);
  for (Engine* e = current_; e; e = e->previous_)
    if (e->previous_ == this) {
      e->previous_ = previous_;
      break;
    }
}

void Engine::Frame(float realDelta) {
  // 1. Input: this frame's pointer and control edges, then the UI takes the presses that land on it.
  focusChanges_.clear();
  pointer.Poll();
  controls.Poll();
  ui->Process(pointer, controls, screen);
  // 2. Clocks: real time clamped, then scaled. A paused game gets no time at all, so nothing of it moves
  // (fixed steps, agents, routines and tweens of every kind stand) while its hooks and the UI still run.
  const bool frozen = time.paused;
  if (frozen) {
    time.pausedRealtime += std::max(realDelta, 0.0f);
    realDelta = 0;
  }
  time.frameCount++;
  time.realtime += realDelta;
  time.unscaledDeltaTime = std::min(std::max(realDelta, 0.0f), TimeState::kMaxUnscaledDelta);
  time.deltaTime = time.unscaledDeltaTime * time.timeScale;
  time.unscaledTime += time.unscaledDeltaTime;
  time.scaledTime += time.deltaTime;
  time.fixedAccumulator += time.deltaTime;
  // 3. Fixed steps on scaled time (none while the time scale is 0).
  while (time.fixedAccumulator + 1e-7 >= TimeState::kFixedDelta) {
    time.fixedAccumulator -= TimeState::kFixedDelta;
    FixedStep();
  }
  // 4. Start for newcomers, then Update in creation order.
  RunStarts();
  Walk<true>(update_, [](Component* c) { c->Update(); });
  // 5. Navigation agents.
  if (!frozen) navigation->Advance(time.deltaTime);
  // 6. Routines due this frame.
  ++pass_;
  if (!frozen) routines.ResumeFrame(time.frameCount, time.scaledTime, time.realtime);
  // 7. Tweens, scaled and real-time; completions fire inside.
  if (!frozen) tweens->Advance(time.deltaTime, time.unscaledDeltaTime);
  // Web requests move on and finished ones answer here, on the main thread, without waiting for a socket.
  HttpClient::Default().Poll(time.realtime);
  // 8. LateUpdate, then deferred destruction and a requested scene switch.
  Walk<true>(late_, [](Component* c) { c->LateUpdate(); });
  EndOfFrame();
  // 9. Drawing and the immediate-mode labels.
  if (render) render();
  Walk<true>(gui_, [](Component* c) { c->OnGUI(); });
}

void Engine::FixedStep() {
  time.inFixedStep = true;
  RunStarts();
  Walk<true>(fixed_, [](Component* c) { c->FixedUpdate(); });
  physics->Step(TimeState::kFixedDelta);
  // Contacts are buffered during the step and delivered after it.
  physics->DispatchEvents();
  routines.ResumeFixed(++pass_);
  time.inFixedStep = false;
}

void Engine::RunStarts() {
  const std::uint64_t p = ++pass_;
  // Index loop: a Start may add components, which wait for the next pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->started_ || !c->live_ || c->armedPass_ >= p) continue;
    c->started_ = true;
    c->Start();
  }
  // Only live components wait here; one switched off before its Start queues again when it goes live.
  std::erase_if(pendingStart_, [](Component* c) {
    const bool drop = c->started_ || c->destroyed_ || !c->live_;
    if (drop) c->queuedStart_ = false;
    return drop;
  });
}

template <bool kNeedsStart, class Call>
void Engine::Walk(HookList& list, Call call) {
  if (list.walking) {
    Log::Line("frame pass refused: it is already under way");
    return;
  }
  const std::uint64_t p = ++pass_;
  // The lists stay put during the pass (hooks only add to `joining`), so it reads and writes them by pointer.
  list.walking = true;
  std::vector<Component*>& taken = list.taken;
  taken.swap(list.joining);  // who joins during the pass waits for the next one
  std::sort(taken.begin(), taken.end(), [](const Component* a, const Component* b) { return a->made_ < b->made_; });
  const std::size_t n = list.live.size();
  list.next.resize(n + taken.size());
  Component* const* it = list.live.data();
  Component* const* const end = it + n;
  Component* const* join = taken.data();
  Component* const* const joinEnd = join + taken.size();
  Component** out = list.next.data();
  // Drops who went off, keeps the rest in order, and calls those due: armed before this pass (and started).
  auto visit = [&](Component* c) {
    if (!c->live_) {
      c->listed_ &= ~list.hook;
      return;
    }
    *out++ = c;
    if (c->armedPass_ < p && (!kNeedsStart || c->started_)) call(c);
  };
  for (;;) {
    const std::uint64_t before = join != joinEnd ? (*join)->made_ : ~std::uint64_t{0};
    for (; it != end && (*it)->made_ < before; ++it) visit(*it);
    if (join == joinEnd) break;
    visit(*join++);
  }
  list.next.resize(static_cast<std::size_t>(out - list.next.data()));
  taken.clear();
  list.live.swap(list.next);
  list.walking = false;
}

void Engine::ApplicationFocus(bool focused) {
  focusChanges_.push_back(focused);
  Walk<false>(focus_, [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Register(Component* c) {
  c->armedPass_ = pass_;
  c->made_ = ++made_;
  all_.push_back(c);
}

void Engine::GoLive(Component* c) {
  c->live_ = true;
  c->armedPass_ = pass_;
  if (!c->started_ && !c->queuedStart_) {
    c->queuedStart_ = true;
    pendingStart_.push_back(c);
  }
  if (const std::uint8_t join = c->hooks_ & ~c->listed_) {
    c->listed_ |= join;
    for (HookList* list : {&fixed_, &update_, &late_, &gui_, &focus_})
      if (join & list->hook) list->joining.push_back(c);
  }
  c->OnEnable();
}

void Engine::DestroyLater(GameObject* obj, float delay) { delayed_.push_back({obj, time.scaledTime + delay}); }

void Engine::BeginBuild() { buildDepth_++; }

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> built = std::move(built_);
  built_.clear();
  std::vector<GameObject*> roots;
  for (GameObject* o : built) {
    Transform* p = o->transform.parent();
    if (!p || !p->gameObject->building_) roots.push_back(o);
  }
  for (GameObject* o : built) o->building_ = false;
  for (GameObject* o : roots) o->UpdateLive();
}

void Engine::EndOfFrame() {
  if (!delayed_.empty()) {
    // Destroying may queue more; take the due ones first.
    std::vector<GameObject*> due;
    std::erase_if(delayed_, [&](const DelayedDestroy& d) {
      if (d.obj->destroyed()) return true;
      if (d.at > time.scaledTime + 1e-9) return false;
      due.push_back(d.obj);
      return true;
    });
    for (GameObject* o : due) Destroy(o);
  }
  scenes.EndOfFrame();
  ReleaseDestroyed();
}

void Engine::ReleaseDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  auto gone = [](Component* c) { return c->destroyed_; };
  for (auto* list : {&all_, &pendingStart_}) std::erase_if(*list, gone);
  for (HookList* list : {&fixed_, &update_, &late_, &gui_, &focus_}) {
    // Mid-pass the live list stays put: the pass itself drops its destroyed entries, which are off.
    if (!list->walking) std::erase_if(list->live, gone);
    std::erase_if(list->joining, gone);
  }
  std::erase_if(delayed_, [](const DelayedDestroy& d) { return d.obj->destroyed(); });
}

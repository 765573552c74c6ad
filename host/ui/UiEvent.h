#pragma once
// Handlers bound to a UI control (a button's clicks, a slider's changes).
#include <functional>
#include <vector>

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  // A handler may rebind the event; this call still runs the handlers bound when it began.
  void Invoke(Args... args) const {
    const std::vector<Listener> bound = listeners_;
    for (const Listener& l : bound) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

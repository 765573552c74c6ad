#pragma once
// An ordered list of live components of one kind: they join when enabled and leave when disabled,
// so whoever draws or mixes them never walks the scene. Order is kept for deterministic drawing.
// Pooled effects join and leave many times a frame, so both are constant time: each component knows its slot,
// a leaving one leaves a hole, and holes are closed up before the list is read or when they are half of it.
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"

template <class T>
class ComponentList {
 public:
  void Add(T* item) {
    if (Holds(item)) return;
    if (holes_ > items_.size() / 2) Compact();
    item->serviceSlot_ = static_cast<std::uint32_t>(items_.size());
    items_.push_back(item);
  }
  void Remove(T* item) {
    if (!Holds(item)) return;
    items_[item->serviceSlot_] = nullptr;
    item->serviceSlot_ = kNoSlot;
    ++holes_;
  }
  const std::vector<T*>& items() const {
    Compact();
    return items_;
  }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  std::size_t size() const { return items_.size() - holes_; }
  bool empty() const { return size() == 0; }

 private:
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
  bool Holds(const T* item) const { return item->serviceSlot_ < items_.size() && items_[item->serviceSlot_] == item; }
  void Compact() const {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (T* item : items_) {
      if (!item) continue;
      item->serviceSlot_ = static_cast<std::uint32_t>(kept);
      items_[kept++] = item;
    }
    items_.resize(kept);
    holes_ = 0;
  }

  mutable std::vector<T*> items_;
  mutable std::size_t holes_ = 0;
};

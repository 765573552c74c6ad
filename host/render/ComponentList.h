#pragma once
// An ordered list of live components of one kind: they join when enabled and leave when disabled,
// so whoever draws or mixes them never walks the scene. Order is kept for deterministic drawing.
#include <algorithm>
#include <vector>

template <class T>
class ComponentList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) { std::erase(items_, item); }
  const std::vector<T*>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<T*> items_;
};

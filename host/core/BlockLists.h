#pragma once
// Freed blocks kept for reuse in lists by size class, so that what is made and unmade in steady play does not
// reach the heap once it has warmed up. A block of a class is always that class's whole size from the heap, so
// it may be given back to other lists (another engine's) or to the heap and still be right; blocks larger than
// the last class come from the heap and go back to it.
//
// `Classes` says how sizes fall into classes: `kCount`, `Of(bytes)` (the class of a request) and `Size(class)`
// (the bytes every block of that class holds, at least any request of the class).
#include <array>
#include <cstddef>
#include <new>

template <class Classes>
class BlockLists {
 public:
  BlockLists() = default;
  BlockLists(const BlockLists&) = delete;
  BlockLists& operator=(const BlockLists&) = delete;
  ~BlockLists() {
    for (Node* head : lists_)
      while (head) {
        Node* next = head->next;
        ::operator delete(head);
        head = next;
      }
  }

  // A block that any lists may later take back: what Take gives when no lists are at hand.
  static void* Fresh(std::size_t bytes) {
    const std::size_t c = Classes::Of(bytes);
    return ::operator new(c < Classes::kCount ? Classes::Size(c) : bytes);
  }

  void* Take(std::size_t bytes) {
    const std::size_t c = Classes::Of(bytes);
    if (c >= Classes::kCount || !lists_[c]) return Fresh(bytes);
    Node* n = lists_[c];
    lists_[c] = n->next;
    return n;
  }

  void Give(void* block, std::size_t bytes) noexcept {
    const std::size_t c = Classes::Of(bytes);
    if (c >= Classes::kCount) {
      ::operator delete(block);
      return;
    }
    auto* n = static_cast<Node*>(block);
    n->next = lists_[c];
    lists_[c] = n;
  }

 private:
  struct Node {
    Node* next;
  };
  std::array<Node*, Classes::kCount> lists_{};
};

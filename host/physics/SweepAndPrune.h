#pragma once
// The physics world's broad phase: boxes sorted along one floor axis and swept for overlaps. The order is kept
// from step to step, so re-sorting moved boxes is an insertion sort over a nearly sorted list. Boxes that move
// and boxes that do not are kept apart, so the sweep never walks the pairs of two still ones. A box that is not
// finite (a transform holding a NaN or an infinity) would break the order for everyone: it is parked outside
// the sweep until it is finite again. The debug build checks the order after every sort.
#include <cstdint>
#include <vector>

#include "host/core/Math.h"

class Collider;

class SweepAndPrune {
 public:
  struct Box {
    Vector2 lo, hi;
    bool moves;  // boxes that do not move never pair with each other
    bool finite = true;
    Collider* collider = nullptr;  // whose box it is, set when it joins
  };
  struct Pair {
    Collider* a;
    Collider* b;
  };
  SweepAndPrune();
  // Joins at the next Update under this serial; its box is read from where it lies at every Update.
  void Insert(Collider& c, Box& box, std::uint32_t serial);
  // Leaves at the next Update; the collider may be gone by then, so it is known by its serial only.
  void Erase(std::uint32_t serial);
  // Reads every box, re-sorts, and lists the overlapping pairs with a moving side, in sweep order.
  void Update(std::vector<Pair>& pairs);

 private:
  enum class Kind : std::uint8_t { Moving, Still, Parked };
  // 32 bytes: the sort moves entries about, so their collider is found through their box.
  struct Entry {
    float lo, hi;    // along the sweep axis
    float lo2, hi2;  // across it
    const Box* box;
    std::uint32_t serial;
    Kind kind;
  };
  using Entries = std::vector<Entry>;
  // Drops the entries that left, reads the boxes, and moves entries whose kind changed to the other lists.
  void Refresh(Entries& list, Kind kind);
  template <int axis>
  void RefreshAlong(Entries& list, Kind kind);
  Entries& ListOf(Kind kind) { return kind == Kind::Moving ? moving_ : kind == Kind::Still ? still_ : parked_; }
  void ChooseAxis();
  static void Sort(Entries& list);
  // Pairs of a and b entries where b's box starts within a's extent (after a.lo, or from a.lo with
  // sameStartToo); both lists end in their end marker. The b entries all lie within lo2..hi2 across the axis.
  template <bool sameStartToo>
  static void Sweep(const Entries& a, const Entries& b, std::vector<Pair>& pairs, float lo2, float hi2);

  Entries moving_;
  Entries still_;
  Entries parked_;
  Entries changed_;
  std::vector<Entry> joining_;
  std::vector<std::uint32_t> leaving_;
  int axis_ = 0;
  // Where the moving boxes lie across the sweep axis: a still box outside it meets none of them.
  float movingLo2_ = 0, movingHi2_ = 0;
};

#include "host/physics/SweepAndPrune.h"

#include <algorithm>
#include <cassert>
#include <limits>

SweepAndPrune::SweepAndPrune() {
  moving_.reserve(512);
  still_.reserve(512);
  parked_.reserve(16);
  changed_.reserve(64);
  joining_.reserve(256);
  leaving_.reserve(256);
}

void SweepAndPrune::Insert(Collider& c, Box& box, std::uint32_t serial) {
  box.collider = &c;
  joining_.push_back({0, 0, 0, 0, &box, serial, Kind::Moving});
}

void SweepAndPrune::Erase(std::uint32_t serial) { leaving_.push_back(serial); }

void SweepAndPrune::Refresh(Entries& list, Kind kind) {
  if (axis_ == 0)
    RefreshAlong<0>(list, kind);
  else
    RefreshAlong<1>(list, kind);
}

template <int axis>
void SweepAndPrune::RefreshAlong(Entries& list, Kind kind) {
  // The leavers are sorted: an entry outside their serials' range cannot be one of them.
  const std::uint32_t first = leaving_.empty() ? 1 : leaving_.front();
  const std::uint32_t last = leaving_.empty() ? 0 : leaving_.back();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Entry e = list[i];
    if (e.serial >= first && e.serial <= last && std::binary_search(leaving_.begin(), leaving_.end(), e.serial))
      continue;
    const Box& box = *e.box;
    e.lo = box.lo[axis];
    e.hi = box.hi[axis];
    e.lo2 = box.lo[1 - axis];
    e.hi2 = box.hi[1 - axis];
    // Moving, still, or parked while not finite, without a branch.
    e.kind = static_cast<Kind>(2 - box.finite - (box.finite & box.moves));
    if (e.kind == kind)
      list[kept++] = e;
    else
      changed_.push_back(e);
  }
  list.resize(kept);
}

// Sweeps along the axis where the boxes overlap least: each box's length over the boxes' whole extent, summed,
// is how many others a box meets along the axis on average. The switch waits for a clear margin, as it costs
// a full re-sort.
void SweepAndPrune::ChooseAxis() {
  float lo = 1e30f, hi = -1e30f, lo2 = 1e30f, hi2 = -1e30f, length = 0, length2 = 0;
  float movingLo = 0, movingHi = 0;
  for (const Entries* list : {&moving_, &still_}) {
    for (const Entry& e : *list) {
      lo = std::min(lo, e.lo);
      hi = std::max(hi, e.hi);
      lo2 = std::min(lo2, e.lo2);
      hi2 = std::max(hi2, e.hi2);
      length += e.hi - e.lo;
      length2 += e.hi2 - e.lo2;
    }
    if (list == &moving_) {
      movingLo = lo;
      movingHi = hi;
      movingLo2_ = lo2;
      movingHi2_ = hi2;
    }
  }
  // Cross-multiplied densities: length / (hi - lo) against length2 / (hi2 - lo2).
  if (!(length2 * (hi - lo) < 0.75f * length * (hi2 - lo2))) return;
  axis_ = 1 - axis_;
  movingLo2_ = movingLo;
  movingHi2_ = movingHi;
  for (Entries* list : {&moving_, &still_})
    for (Entry& e : *list) {
      std::swap(e.lo, e.lo2);
      std::swap(e.hi, e.hi2);
    }
}

// Insertion sort: last step's order is nearly right.
void SweepAndPrune::Sort(Entries& list) {
  const std::size_t n = list.size();
  for (std::size_t i = 1; i < n; ++i) {
    if (list[i - 1].lo <= list[i].lo) continue;
    const Entry e = list[i];
    std::size_t j = i;
    while (j > 0 && list[j - 1].lo > e.lo) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = e;
  }
#ifndef NDEBUG
  for (std::size_t i = 1; i < n; ++i) assert(list[i - 1].lo <= list[i].lo && "sweep order broken");
#endif
}

namespace {
// The pairs of e with the entries from `from` on that start within its extent, in list order. The list ends in
// an entry starting at infinity, so the walk needs no bounds check; e's extent is copied out, as the pushes
// could otherwise make the compiler read it again at every entry.
template <class Entry, class Pair>
[[gnu::always_inline]] inline void Scan(const Entry& e, const Entry* from, std::vector<Pair>& pairs) {
  const float hi = e.hi, lo2 = e.lo2, hi2 = e.hi2;
  for (const Entry* b = from; b->lo <= hi; ++b)
    if (b->lo2 <= hi2 && lo2 <= b->hi2) pairs.push_back({e.box->collider, b->box->collider});
}
}  // namespace

template <bool sameStartToo>
void SweepAndPrune::Sweep(const Entries& a, const Entries& b, std::vector<Pair>& pairs, float lo2, float hi2) {
  const Entry* first = b.data();
  const std::size_t n = a.size() - 1;  // without its end marker
  for (std::size_t i = 0; i < n; ++i) {
    const Entry& e = a[i];
    // Wholly beside every b across the axis (a long wall along the sweep, away from the crowd): no pairs.
    if (e.hi2 < lo2 || e.lo2 > hi2) continue;
    while (sameStartToo ? first->lo < e.lo : first->lo <= e.lo) ++first;
    Scan(e, first, pairs);
  }
}

void SweepAndPrune::Update(std::vector<Pair>& pairs) {
  pairs.clear();
  std::sort(leaving_.begin(), leaving_.end());
  for (const Entry& e : joining_)
    if (!std::binary_search(leaving_.begin(), leaving_.end(), e.serial)) moving_.push_back(e);
  joining_.clear();
  changed_.clear();
  Refresh(moving_, Kind::Moving);
  Refresh(still_, Kind::Still);
  Refresh(parked_, Kind::Parked);
  leaving_.clear();
  for (const Entry& e : changed_) ListOf(e.kind).push_back(e);
  ChooseAxis();
  Sort(moving_);
  Sort(still_);

  // Every box is finite, so an entry starting at infinity ends each walk.
  constexpr float kEnd = std::numeric_limits<float>::infinity();
  const Entry end{kEnd, kEnd, kEnd, kEnd, nullptr, 0, Kind::Still};
  moving_.push_back(end);
  still_.push_back(end);
  // Moving against moving: each pair once, from the entry that starts first.
  const std::size_t n = moving_.size() - 1;
  for (std::size_t i = 0; i < n; ++i) Scan(moving_[i], &moving_[i + 1], pairs);
  // Moving against still: from whichever starts first (a tie counts once, for the moving one).
  constexpr float kAll = std::numeric_limits<float>::infinity();
  Sweep<true>(moving_, still_, pairs, -kAll, kAll);
  Sweep<false>(still_, moving_, pairs, movingLo2_, movingHi2_);
  moving_.pop_back();
  still_.pop_back();
}

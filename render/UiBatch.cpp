#include "render/UiBatch.h"

#include <algorithm>

namespace {
// How many runs back a quad looks for one of its kind: past that many, a new run is cheaper than the search.
constexpr std::size_t kLookBack = 24;
}  // namespace

bool UiBatch::Run::Overlaps(const Box& box) const {
  if (!bounds.Overlaps(box)) return false;
  return std::any_of(quads.begin(), quads.end(), [&](const Box& q) { return q.Overlaps(box); });
}

void UiBatch::Add(const State& state, const UiVertex (&quad)[4]) {
  Box box{quad[0].position, quad[0].position};
  for (const UiVertex& v : quad) {
    box.min = glm::min(box.min, v.position);
    box.max = glm::max(box.max, v.position);
  }
  Run* run = nullptr;
  for (std::size_t r = used_; r > 0 && used_ - r < kLookBack; --r) {
    Run& candidate = runs_[r - 1];
    if (candidate.state == state) {
      run = &candidate;
      break;
    }
    if (candidate.Overlaps(box)) break;
  }
  if (!run) {
    if (used_ == runs_.size()) runs_.emplace_back();
    run = &runs_[used_++];
    run->state = state;
    run->vertices.clear();
    run->bounds = box;
    run->quads.clear();
  }
  run->bounds = {glm::min(run->bounds.min, box.min), glm::max(run->bounds.max, box.max)};
  run->quads.push_back(box);
  for (int i : {0, 1, 2, 0, 2, 3}) run->vertices.push_back(quad[i]);
}

#include "render/ShelfPacker.h"

namespace {
// A row this much taller than the rectangle wastes too much of itself, while the page has room for a new one.
constexpr float kTallest = 1.5f;
}  // namespace

std::optional<ShelfPacker::Place> ShelfPacker::Take(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= height && s.used + width <= width_ && (!best || s.height < best->height)) best = &s;
  const bool roomForRow = top_ + height <= height_;
  if (!best || (roomForRow && float(best->height) > kTallest * float(height))) {
    if (!roomForRow) return std::nullopt;
    shelves_.push_back({top_, height, 0});
    top_ += height;
    best = &shelves_.back();
  }
  const Place place{best->used, best->y};
  best->used += width;
  return place;
}

void ShelfPacker::Clear() {
  shelves_.clear();
  top_ = 0;
}

#pragma once
// Places rectangles on a page in rows (shelves), each row as tall as the first rectangle that opened it.
// Texts of one font size are of one height, so a row fills with them and little is wasted.
#include <optional>
#include <vector>

class ShelfPacker {
 public:
  struct Place {
    int x = 0, y = 0;  // the rectangle's first column and row on the page
  };

  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // Room for a width x height rectangle, or nothing when the page has none left.
  std::optional<Place> Take(int width, int height);
  // Frees the whole page.
  void Clear();

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  int width_, height_;
  int top_ = 0;  // the first row no shelf holds
  std::vector<Shelf> shelves_;
};

#include "render/ShelfPacker.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
struct Placed {
  int x, y, w, h;
  bool Overlaps(const Placed& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
}  // namespace

// Texts of many sizes, placed until the page is full: each lies on the page and on no other.
TEST(ShelfPackerTest, PlacesFitOnThePageWithoutOverlapping) {
  ShelfPacker packer(256, 128);
  std::mt19937 random(7);
  std::vector<Placed> placed;
  for (int i = 0; i < 400; ++i) {
    const int w = 4 + int(random() % 90), h = 6 + int(random() % 40);
    const auto place = packer.Take(w, h);
    if (!place) continue;
    const Placed p{place->x, place->y, w, h};
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.x + w, 256);
    EXPECT_LE(p.y + h, 128);
    for (const Placed& other : placed) ASSERT_FALSE(p.Overlaps(other)) << "text " << i;
    placed.push_back(p);
  }
  EXPECT_GT(placed.size(), 20u);
}

TEST(ShelfPackerTest, RefusesWhatCannotFitAndTakesAllAgainOnceCleared) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case refused[] = {{"wider than the page", 65, 4}, {"taller than the page", 4, 33}, {"empty", 0, 4}};
  ShelfPacker packer(64, 32);
  for (const Case& c : refused) EXPECT_FALSE(packer.Take(c.w, c.h)) << c.name;

  // Two rows fill the page; a third does not fit until the page is cleared.
  ASSERT_TRUE(packer.Take(64, 16));
  ASSERT_TRUE(packer.Take(64, 16));
  EXPECT_FALSE(packer.Take(1, 1));
  packer.Clear();
  const auto first = packer.Take(64, 32);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x, 0);
  EXPECT_EQ(first->y, 0);
}

// A short text goes in a row of its own height while the page has room, not in a tall row it would waste.
TEST(ShelfPackerTest, ShortTextsOpenTheirOwnRowUntilThePageIsFull) {
  ShelfPacker packer(64, 48);
  ASSERT_TRUE(packer.Take(10, 40));
  const auto shortText = packer.Take(10, 8);
  ASSERT_TRUE(shortText);
  EXPECT_EQ(shortText->y, 40) << "a row of its own";
  ASSERT_TRUE(packer.Take(54, 8));
  const auto late = packer.Take(10, 8);
  ASSERT_TRUE(late) << "the tall row still has room";
  EXPECT_EQ(late->y, 0);
}

/*
 * Checks how UiBatch groups quads into runs that are drawn together. Add marks each quad with an
 * id and Runs reads the ids back run by run, so a test can compare the drawing order with the
 * order of adding. The first test uses small layouts with known runs; the second replays random
 * boxes pixel by pixel.
 */
#include "render/UiBatch.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {
// Only shape and texture vary here, so they alone decide whether two quads of these tests are of
// one kind.
UiBatch::State Kind(int shape, GLuint texture = 0) { return {{shape, 0, false}, texture}; }

// A quad over x0..x1, y0..y1, its id in the colour's red so that the runs tell which quad is which.
void Add(UiBatch& batch, const UiBatch::State& state, int id, float x0, float y0, float x1, float y1) {
  UiVertex quad[4];
  const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  for (int i = 0; i < 4; ++i) {
    quad[i].position = corners[i];
    quad[i].color = Color(float(id), 0, 0, 1);
  }
  batch.Add(state, quad);
}

// Each run's quads by id, in the order drawn.
std::vector<std::vector<int>> Runs(const UiBatch& batch) {
  std::vector<std::vector<int>> runs;
  for (const UiBatch::Run& run : batch.runs()) {
    runs.emplace_back();
    // A run holds six vertices for each quad, two triangles, so every sixth vertex starts a new
    // quad and its red gives the id.
    for (std::size_t v = 0; v < run.vertices.size(); v += 6) runs.back().push_back(int(run.vertices[v].color.r));
  }
  return runs;
}
}  // namespace

TEST(UiBatchTest, QuadsJoinTheirKindUnlessSomethingBetweenLiesUnder) {
  using Ids = std::vector<std::vector<int>>;
  {
    SCOPED_TRACE("two bars apart: backs together, then fills together");
    UiBatch batch;
    Add(batch, Kind(2), 0, 0, 0, 10, 4);
    Add(batch, Kind(4), 1, 0, 0, 8, 4);
    // Quad 2 starts at x = 20 and quad 1 ends at 8, so drawing 2 before 1 changes no pixel.
    Add(batch, Kind(2), 2, 20, 0, 30, 4);
    Add(batch, Kind(4), 3, 20, 0, 28, 4);
    EXPECT_EQ(Runs(batch), (Ids{{0, 2}, {1, 3}}));
  }
  {
    SCOPED_TRACE("the second back lies over the first fill: it waits for it");
    UiBatch batch;
    Add(batch, Kind(2), 0, 0, 0, 10, 4);
    Add(batch, Kind(4), 1, 0, 0, 8, 4);
    // This shares x 5..8, y 2..4 with quad 1; joining quad 0's run would put it under that fill
    // instead of over it.
    Add(batch, Kind(2), 2, 5, 2, 15, 6);
    EXPECT_EQ(Runs(batch), (Ids{{0}, {1}, {2}}));
  }
  {
    SCOPED_TRACE("quads that only touch may swap");
    UiBatch batch;
    Add(batch, Kind(2), 0, 0, 0, 10, 4);
    Add(batch, Kind(4), 1, 10, 0, 20, 4);
    // Quad 1 ends at x = 20, where this one begins: a shared edge has no area, so it may still
    // join quad 0.
    Add(batch, Kind(2), 2, 20, 0, 30, 4);
    EXPECT_EQ(Runs(batch), (Ids{{0, 2}, {1}}));
  }
  {
    SCOPED_TRACE("texts on two pages are two runs");
    UiBatch batch;
    Add(batch, Kind(0, 7), 0, 0, 0, 10, 4);
    Add(batch, Kind(0, 8), 1, 20, 0, 30, 4);
    Add(batch, Kind(0, 7), 2, 40, 0, 50, 4);
    EXPECT_EQ(Runs(batch), (Ids{{0, 2}, {1}}));
  }
}

// Whatever joins whatever, each pixel must see the quads over it in the order they were added: blending
// gives the same picture then.
TEST(UiBatchTest, EveryPixelSeesItsQuadsInTheOrderAdded) {
  // The fixed seed gives the same boxes on every run, so a failing round can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    UiBatch batch;
    struct Box {
      int x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (int id = 0; id < 120; ++id) {
      const int x0 = int(random() % 60), y0 = int(random() % 60);
      const Box b{x0, y0, x0 + 1 + int(random() % 12), y0 + 1 + int(random() % 6)};
      boxes.push_back(b);
      Add(batch, Kind(int(random() % 5)), id, float(b.x0), float(b.y0), float(b.x1), float(b.y1));
    }
    std::map<std::pair<int, int>, std::vector<int>> added, drawn;
    // Appends the id to each pixel the box covers, the far edges left out: x 3..5 covers pixels 3
    // and 4, so boxes that only touch share none.
    auto paint = [&](auto& pixels, int id) {
      const Box& b = boxes[std::size_t(id)];
      for (int x = b.x0; x < b.x1; ++x)
        for (int y = b.y0; y < b.y1; ++y) pixels[{x, y}].push_back(id);
    };
    for (int id = 0; id < int(boxes.size()); ++id) paint(added, id);
    std::size_t quads = 0;
    for (const auto& run : Runs(batch))
      for (int id : run) {
        paint(drawn, id);
        ++quads;
      }
    // A quad lost or drawn twice shows up here, before the orders are compared.
    ASSERT_EQ(quads, boxes.size());
    // Equal maps mean that each pixel lists the same ids in the same order, though quads that
    // share no pixel may have swapped.
    EXPECT_EQ(drawn, added);
    // Without this, a batch that gave every quad its own run would pass too.
    EXPECT_LT(batch.runs().size(), boxes.size()) << "some quads were drawn together";
  }
}

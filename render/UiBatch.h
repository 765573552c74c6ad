#pragma once
// The UI's quads gathered over a pass into runs, each run to be drawn with one call: quads that share a
// program and a texture. A quad joins the latest run of its kind when nothing added to a later run lies
// under it, so drawing the runs in order gives the picture that drawing every quad in turn would give,
// blending included.
#include <epoxy/gl.h>

#include <cstddef>
#include <span>
#include <vector>

#include "host/core/Math.h"
#include "render/ProgramVariants.h"

struct UiVertex {
  Vector2 position;  // pixels
  Vector2 uv;        // the quad's own 0..1 (beyond it where the quad is grown), or its place on a text page
  Color color;
  Vector2 size;   // the quad's size in pixels
  Vector4 shape;  // corner radius in pixels, fill amount, fill origin, 1 for a clockwise fill
};

class UiBatch {
 public:
  struct State {
    ShaderChoice choice;
    GLuint texture = 0;
    friend bool operator==(const State&, const State&) = default;
  };
  struct Box {
    Vector2 min, max;
    bool Overlaps(const Box& o) const {
      return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
  };
  struct Run {
    State state;
    std::vector<UiVertex> vertices;  // two triangles a quad
    Box bounds;                      // of all its quads
    std::vector<Box> quads;          // each quad's, to tell what may be drawn before it
    // Whether one of its quads lies under the box (so what goes in the box must be drawn after it).
    bool Overlaps(const Box& box) const;
  };

  // A quad from four vertices in order round it.
  void Add(const State& state, const UiVertex (&quad)[4]);
  // The runs in drawing order.
  std::span<const Run> runs() const { return {runs_.data(), used_}; }
  void Clear() { used_ = 0; }

 private:
  std::vector<Run> runs_;  // the first used_ in use; the rest keep their storage for the next pass
  std::size_t used_ = 0;
};

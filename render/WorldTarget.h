#pragma once
// The colour and depth buffers the world is drawn into, then copied into the frame's target before the UI
// goes over it (the UI smooths its own edges in its shaders, at one sample a pixel). The world's edges are
// smoothed one of two ways:
//   multisampled: four samples a pixel, resolved in the copy; what a GPU does cheaply.
//   edge pass: one sample a pixel, and the copy finds edges by the contrast of a pixel with its neighbours
//              and blends along them; for a software rasteriser, where four samples a pixel would cost more
//              than the rest of the frame.
#include <epoxy/gl.h>

#include "render/GlProgram.h"

class WorldTarget {
 public:
  enum class Smoothing { Multisampled, EdgePass };

  WorldTarget() = default;
  WorldTarget(const WorldTarget&) = delete;
  WorldTarget& operator=(const WorldTarget&) = delete;
  ~WorldTarget();

  // False, with a log line, when the edge pass's shader does not build.
  bool Init(Smoothing smoothing);
  // Binds the buffers for drawing the world, made or remade at this size; false (the frame's own target
  // still bound, to draw the world into directly) when the driver refuses them.
  bool Begin(int width, int height);
  // Copies the world, smoothed, into the frame's target and binds that again for drawing.
  void Resolve();

 private:
  bool Make(int width, int height);
  void Release();

  Smoothing smoothing_ = Smoothing::Multisampled;
  GlProgram edgePass_;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, emptyVao_ = 0;  // colour: a texture for the edge pass
  GLint destination_ = 0;
  GLint madeFor_ = 0;  // the destination the samples' format was matched to
};

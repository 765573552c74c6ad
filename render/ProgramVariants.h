#pragma once
// One shader program per fixed choice (a sprite shape, a fill kind, text or not), each built the first time
// it is drawn with. The choices are constants in the fragment shader, so each program is compiled down to
// the one shape it draws: a software rasteriser runs every branch of a shader, even one taken on a uniform.
#include <map>
#include <memory>
#include <string>

#include "render/GlProgram.h"

struct ShaderChoice {
  int shape = 0;  // a SpriteShape, or -1 for a ribbon (trails)
  int fill = 0;   // UI fills: 0 whole, 1 horizontal, 2 vertical, 3 radial
  bool textured = false;
  bool whole = false;  // UI rectangles on whole pixels: no edge to smooth
  friend auto operator<=>(const ShaderChoice&, const ShaderChoice&) = default;
};

class ProgramVariants {
 public:
  // The sources are kept, not copied: they are the renderer's static shader texts.
  ProgramVariants(const char* name, const char* vertex, const char* fragment)
      : name_(name), vertex_(vertex), fragment_(fragment) {}

  // The program for a choice, in use; nullptr (logged once) when the driver refuses it.
  GlProgram* Use(const ShaderChoice& choice);

 private:
  const char* name_;
  const char* vertex_;
  const char* fragment_;
  std::map<ShaderChoice, std::unique_ptr<GlProgram>> programs_;
};

#include "render/ProgramVariants.h"

GlProgram* ProgramVariants::Use(const ShaderChoice& choice) {
  auto it = programs_.find(choice);
  if (it == programs_.end()) {
    auto program = std::make_unique<GlProgram>();
    const std::string constants = "const int kShape = " + std::to_string(choice.shape) +
                                  ";\nconst int kFill = " + std::to_string(choice.fill) +
                                  ";\nconst bool kTextured = " + (choice.textured ? "true" : "false") +
                                  ";\nconst bool kWhole = " + (choice.whole ? "true" : "false") + ";\n";
    // A program that does not build stays in the map as nothing, so it is not tried again each frame.
    if (!program->Build(name_ + (" shape " + std::to_string(choice.shape)), vertex_, fragment_, constants))
      program.reset();
    it = programs_.emplace(choice, std::move(program)).first;
  }
  if (it->second) it->second->Use();
  return it->second.get();
}

#pragma once
// The game's sounds by name. Content registers each clip with the way to make it (a synthesiser recipe, or
// unpacking a clip packed at build time); the engine makes it once, on first use, and keeps it for the run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/AudioClip.h"

namespace AudioClips {
// Mono samples in -1..1 at AudioClip::kSampleRate; empty when the clip cannot be made.
using Recipe = std::function<std::vector<float>()>;

// A name registered again keeps its first recipe.
void Register(std::string name, Recipe recipe);
// The named clip, made on first use; an unknown name, or a recipe that gives nothing, logs a line and gives
// nothing.
std::shared_ptr<const AudioClip> Get(std::string_view name);
// The registered names, in order of registration.
std::vector<std::string> Names();
// Makes every registered clip now, so that no frame later pays for it (the window calls it at start-up).
void SynthesiseAll();
}  // namespace AudioClips

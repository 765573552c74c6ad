#pragma once
// The game's sounds, synthesised once (no sound files ship). Effects: "victory", "defeat", "coin", "wave",
// "swing", "hit", "button", "explosion", "charge". Music loops: "music_lobby", "music_battle", "music_boss".
#include <memory>
#include <string_view>
#include <vector>

#include "host/audio/AudioClip.h"

namespace AudioClips {
// The named clip, made on first use; an unknown name logs a line and gives nothing.
std::shared_ptr<const AudioClip> Get(std::string_view name);
const std::vector<std::string_view>& Names();
// Makes every clip now, so that no frame later pays for it (the window calls it at start-up).
void SynthesiseAll();
}  // namespace AudioClips

#pragma once
// A compact form for long clips (music): 4-bit adaptive differential samples, about a quarter of 16-bit PCM.
// The build packs clips in this form; the game unpacks them once at start-up.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PackedClip {
// Mono samples in -1..1 at the given rate, packed.
std::string Pack(const std::vector<float>& samples, int sampleRate);
// The samples back, or nothing with the reason when the bytes are not a packed clip of the engine's rate.
std::optional<std::vector<float>> Unpack(std::string_view bytes, std::string& error);
}  // namespace PackedClip

#pragma once
// The music loops rendered and packed by the build (tools/music renders content/audio/music/*.score).
#include <string_view>

// The packed loop of the named score ("lobby", "battle", "boss"); empty when the build has none of that name.
std::string_view PackedMusic(std::string_view name);

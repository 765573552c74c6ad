#pragma once
// The player's switches for sound effects, music and vibration, kept in the preference store (on until
// switched off) and handed to the sound players and the haptics.
#include <string_view>

enum class PlayerSetting { Sound, Music, Vibration };

namespace PlayerSettings {
// The stored key of a setting.
std::string_view Key(PlayerSetting setting);
bool IsOn(PlayerSetting setting);
// Stores the switch and applies it at once.
void Set(PlayerSetting setting, bool on);
// Hands every stored switch to the sound players that exist and to the haptics.
void Apply();
}  // namespace PlayerSettings

/*
 * Keeps three on/off switches in the preference store as 1 or 0, with no copy here: Set writes
 * first, and Apply then reads all three back to pass them on.
 */
#include "progress/PlayerSettings.h"

#include <string>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "host/haptics/Haptics.h"
#include "host/log/Log.h"
#include "host/storage/SaveStore.h"

namespace PlayerSettings {
std::string_view Key(PlayerSetting setting) {
  switch (setting) {
    case PlayerSetting::Sound: return "Sound";
    case PlayerSetting::Music: return "Music";
    case PlayerSetting::Vibration: return "Vibration";
  }
  return "Sound";
}

bool IsOn(PlayerSetting setting) {
  const int32_t stored = SaveStore::Default().Preferences().GetInt(Key(setting), 1);
  // A stored 7 is logged on each read and still counts as on; only 0 is off.
  if (stored != 0 && stored != 1)
    Log::Line("preference " + std::string(Key(setting)) + " holds " + std::to_string(stored) +
              ", not 0 or 1: taken as on");
  return stored != 0;
}

void Set(PlayerSetting setting, bool on) {
  SaveStore::Default().Preferences().SetInt(Key(setting), on ? 1 : 0);
  Apply();
}

void Apply() {
  // A player whose instance is null is skipped and gets nothing from this call.
  if (SoundManager* effects = SoundManager::instance) effects->SetMuted(!IsOn(PlayerSetting::Sound));
  if (BgmManager* music = BgmManager::instance) music->SetMuted(!IsOn(PlayerSetting::Music));
  Haptics::SetEnabled(IsOn(PlayerSetting::Vibration));
}
}  // namespace PlayerSettings

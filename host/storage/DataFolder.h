#pragma once
// Where the game keeps its files: saves, preferences, the analytics log, settings.
#include <filesystem>

namespace DataFolder {
// The folder given with --data-dir; an empty path goes back to the default.
void SetOverride(std::filesystem::path folder);
// The --data-dir folder, else $XDG_DATA_HOME/slashbound, else $HOME/.local/share/slashbound, created when
// missing. A folder that cannot be created is still returned: whoever opens a file in it reports the failure.
std::filesystem::path Path();
// True when neither --data-dir nor the environment names a folder, so Path() is "slashbound" in the working
// folder: not where a player would look for it.
bool InWorkingFolder();
// The environment's value of a setting, which wins over the folder's settings file, or null. A replay ignores
// the environment: it runs on the settings its recording wrote into the replay's folder, and on them alone.
const char* EnvironmentSetting(const char* name);
void IgnoreEnvironmentSettings(bool ignore);
}  // namespace DataFolder

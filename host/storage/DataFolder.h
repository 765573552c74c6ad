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
}  // namespace DataFolder

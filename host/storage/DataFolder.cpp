/*
 * Works out the data folder afresh on each call: the override first, then the environment, then
 * the working folder. The override and the ignore flag are function-local statics shared by the
 * whole process. SetOverride therefore affects later Path calls only, not paths already handed
 * out.
 */
#include "host/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace {
std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

bool& EnvironmentIgnored() {
  static bool ignored = false;
  return ignored;
}

// The folder the environment names, or nothing when it names none.
std::optional<std::filesystem::path> FromEnvironment() {
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "slashbound";
  // An empty HOME counts as unset; otherwise the result would be a relative path.
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "slashbound";
  return std::nullopt;
}
}  // namespace

namespace DataFolder {
void SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

bool InWorkingFolder() { return Override().empty() && !FromEnvironment(); }

const char* EnvironmentSetting(const char* name) { return EnvironmentIgnored() ? nullptr : std::getenv(name); }

void IgnoreEnvironmentSettings(bool ignore) { EnvironmentIgnored() = ignore; }

std::filesystem::path Path() {
  std::error_code ignored;
  std::filesystem::path folder = Override();
  // value_or evaluates its argument even when the environment names a folder, so current_path
  // takes an error code instead of throwing.
  if (folder.empty()) folder = FromEnvironment().value_or(std::filesystem::current_path(ignored) / "slashbound");
  std::filesystem::create_directories(folder, ignored);
  return folder;
}
}  // namespace DataFolder

#include "host/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace {
std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path FromEnvironment() {
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "slashbound";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "slashbound";
  std::error_code ignored;
  return std::filesystem::current_path(ignored) / "slashbound";
}
}  // namespace

namespace DataFolder {
void SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

std::filesystem::path Path() {
  std::filesystem::path folder = Override().empty() ? FromEnvironment() : Override();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}
}  // namespace DataFolder

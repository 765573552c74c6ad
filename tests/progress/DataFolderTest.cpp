/*
 * Checks which folder DataFolder::Path() picks and that the folder exists afterwards. The cases
 * expect the override first, then an absolute XDG_DATA_HOME, then HOME, and at last the working
 * folder. Each case sets both environment variables and the working folder, asks for the path and
 * puts the surroundings back, because they are shared by the whole process.
 */
#include "host/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/TempFolder.h"

namespace {
// Sets or clears an environment variable and puts the old value back at the end of the test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string at once, since a later setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    // No value and an empty value differ: the first removes the variable, the second sets it to an
    // empty string.
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* name;
  std::optional<std::string> override_, xdg, home;  // relative to the temporary folder, except a relative XDG
  std::string expected;
  bool inWorkingFolder = false;  // the temporary folder is the working folder
};

std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.name; }

const FolderCase kCases[] = {
    {"DataDirWins", "given", "xdg", "home", "given"},
    {"XdgDataHome", std::nullopt, "xdg", "home", "xdg/slashbound"},
    {"HomeWithoutXdg", std::nullopt, std::nullopt, "home", "home/.local/share/slashbound"},
    {"EmptyXdgIgnored", std::nullopt, "", "home", "home/.local/share/slashbound"},
    {"RelativeXdgIgnored", std::nullopt, "relative/xdg", "home", "home/.local/share/slashbound"},
    {"NothingSet", std::nullopt, std::nullopt, std::nullopt, "slashbound", true},
    {"EmptyHome", std::nullopt, std::nullopt, "", "slashbound", true},
    {"DataDirWithNothingSet", "given", std::nullopt, std::nullopt, "given"},
};

class DataFolderPath : public testing::TestWithParam<FolderCase> {
 protected:
  void TearDown() override { DataFolder::SetOverride({}); }
  TempFolder root_;
};

TEST_P(DataFolderPath, FollowsTheOrderAndIsCreated) {
  const FolderCase& c = GetParam();
  auto under = [&](const std::optional<std::string>& sub) -> std::optional<std::string> {
    // Passed on unchanged, because joining these to the temporary folder would turn them into
    // ordinary absolute paths.
    if (!sub || sub->empty() || sub->starts_with("relative")) return sub;
    return (root_.Path() / *sub).string();
  };
  ScopedEnv xdg("XDG_DATA_HOME", under(c.xdg));
  ScopedEnv home("HOME", under(c.home));
  if (c.override_) DataFolder::SetOverride(*under(c.override_));
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(root_.Path());

  // Made canonical because the working folder is reported with symbolic links resolved, while the
  // temporary path may contain some.
  const std::filesystem::path expected = std::filesystem::canonical(root_.Path()) / c.expected;
  EXPECT_EQ(DataFolder::Path(), expected);
  EXPECT_TRUE(std::filesystem::is_directory(expected));
  EXPECT_EQ(DataFolder::InWorkingFolder(), c.inWorkingFolder);
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line.
  std::filesystem::current_path(was);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderPath, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

#include "app/CommandLine.h"

#include <cstdio>
#include <string>

#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "host/storage/DataFolder.h"

int RunSlashbound(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "slashbound: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("slashbound %s\n", SLASHBOUND_VERSION);
    return 0;
  }
  if (!options->dataDir.empty()) DataFolder::SetOverride(options->dataDir);
  if (options->headless && !options->screenshot.empty()) {
    std::fprintf(stderr, "slashbound: --screenshot draws in a window; leave out --headless\n");
    return 2;
  }
  if (!options->headless) return RunDesktop(*options);
  RunReport report;
  const int status = RunHeadless(*options, report);
  if (status != 2) std::printf("%s\n", FormatReport(report, options->seed).c_str());
  return status;
}

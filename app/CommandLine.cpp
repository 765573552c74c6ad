#include "app/CommandLine.h"

#include <cstdio>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/Options.h"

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
  RunSummary summary;
  const int status = RunHeadless(*options, summary);
  if (status == 0) std::printf("%s\n", FormatSummary(summary, *options).c_str());
  return status;
}

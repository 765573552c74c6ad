#pragma once
// Runs the game without a window at a fixed frame time and reports one summary line.
#include <string>

#include "app/Options.h"

struct RunSummary {
  std::string scene;
  long long frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
};

// Exit status of the run; the summary is filled for printing.
int RunHeadless(const Options& options, RunSummary& summary);
std::string FormatSummary(const RunSummary& summary, const Options& options);

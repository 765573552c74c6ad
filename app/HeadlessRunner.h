#pragma once
// Runs the game without a window at a fixed frame time, with the bot playing when asked.
#include "app/Options.h"
#include "app/RunMonitor.h"

// Exit status of the run: 0 when it ran to its end, 1 when its sound file could not be written completely, 2 for
// a bad scene or a sound file that cannot be made, 3 when it got stuck.
int RunHeadless(const Options& options, RunReport& report);

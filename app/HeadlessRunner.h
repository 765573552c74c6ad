#pragma once
// Runs the game without a window at a fixed frame time, with the bot playing when asked, or a recording's
// frames played back.
#include "app/Options.h"
#include "app/RunMonitor.h"

struct Recording;

// Exit status of the run: 0 when it ran to its end, 1 when its sound file or recording could not be written
// completely or a replay came to another end than its recording, 2 for a bad scene or a sound file or
// recording that cannot be made, 3 when it got stuck.
int RunHeadless(const Options& options, RunReport& report, const Recording* replay = nullptr);

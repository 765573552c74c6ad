#pragma once
// Runs the game in a window: the frame loop at 60 frames per second, the mouse (or the bot, with --autoplay)
// as the finger, sound through the audio device. With --screenshot it draws --frames N frames at a fixed
// frame time into an off-screen image instead, saves it as a PNG and ends.
#include "app/Options.h"

struct Recording;

// Exit status: 0; 2 for a bad scene or a recording that cannot be made; 1 when no window, context or
// screenshot could be made, or a recording could not be written (the reason is printed). With a replay the
// recording's frames play at their recorded frame times instead of the mouse or the bot.
int RunDesktop(const Options& options, const Recording* replay = nullptr);

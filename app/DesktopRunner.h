#pragma once
// Runs the game in a window: the frame loop at 60 frames per second, the mouse (or the bot, with --autoplay)
// as the finger, sound through the audio device. With --screenshot it draws --frames N frames at a fixed
// frame time into an off-screen image instead, saves it as a PNG and ends.
#include "app/Options.h"

// Exit status: 0; 2 for a bad scene; 1 when no window, context or screenshot could be made (the reason is
// printed).
int RunDesktop(const Options& options);

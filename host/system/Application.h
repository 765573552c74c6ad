#pragma once
// What the game may ask of the program around it.
namespace Application {
// Ends the run after this frame where the front end can (the desktop window closes); a headless run plays on.
void Quit();
}  // namespace Application

#pragma once
// The pause card over a scene: a dimmed screen with a card holding resume, the switches for sound, music and
// vibration, and one way out, whose caption and press the scene gives (back to the lobby, or quit the game).
#include <functional>
#include <string>

class Button;
class PauseMenu;

PauseMenu* BuildPauseCard(const std::string& leaveCaption, std::function<void(PauseMenu&, Button&)> leave);

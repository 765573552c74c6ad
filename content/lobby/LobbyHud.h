#pragma once
// The lobby canvas: the dark tray under the shop (lifted by the warp), the HUD root with the coin purse, the
// three upgrade cards and the start button, and the black panel of the final fade on top of everything.
#include <array>

class Button;
class GameObject;
class Image;
class LobbyCharMove;
class Loading;
class Text;

struct LobbyHud {
  GameObject* UI = nullptr;
  Image* blackPanel = nullptr;
  Image* panel = nullptr;
};

// Binds the buttons to the figure's shop and start, and hands it the labels, covers and ring effects.
LobbyHud BuildLobbyHud(LobbyCharMove& shop);

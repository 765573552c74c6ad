#pragma once
// The lobby figure: the hero's body and weapons on the street, with the camera that follows it, the warp it
// sinks through, and the purchase and level-up effects that play around it.
class GameObject;
class LobbyCharMove;

struct LobbyFigure {
  GameObject* figure = nullptr;
  LobbyCharMove* move = nullptr;
  GameObject* camera = nullptr;
  GameObject* warp = nullptr;
};

LobbyFigure BuildLobbyFigure();

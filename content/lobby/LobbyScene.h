#pragma once
// The lobby scene "Lobby": the progress store (kept from an earlier scene when there is one), the street with
// its townspeople, the figure with its shop and camera, the HUD, and the loader that warps into the battle.
#include <string>

inline const std::string kLobbySceneName = "Lobby";

void BuildLobbyScene();

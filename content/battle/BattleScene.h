#pragma once
// The battle scene "Game": progress store (kept from an earlier scene when there is one), light, arena chooser,
// HUD, hero, camera rig, and the battle controller with every panel it drives.
#include <string>

inline const std::string kBattleSceneName = "Game";

void BuildBattleScene();

#pragma once
// Registers every scene of the game with the engine; the first scene is the one the app opens.
#include <string>

class SceneRegistry;

void RegisterGameScenes(SceneRegistry& scenes);
const std::string& FirstSceneName();

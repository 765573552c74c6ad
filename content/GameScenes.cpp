#include "content/GameScenes.h"

#include "host/scene/SceneManager.h"

namespace {
const std::string kFirst = "Empty";
}

void RegisterGameScenes(SceneRegistry& scenes) {
  // An empty scene until the game's own scenes are built.
  scenes.Register(kFirst, [] {});
}

const std::string& FirstSceneName() { return kFirst; }

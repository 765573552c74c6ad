#include "content/GameScenes.h"

#include "content/battle/BattleScene.h"
#include "content/gallery/GalleryScene.h"
#include "host/scene/SceneManager.h"

namespace {
const std::string kFirst = "Empty";
}

void RegisterGameScenes(SceneRegistry& scenes) {
  // An empty scene until the splash is built.
  scenes.Register(kFirst, [] {});
  scenes.Register("gallery", BuildGalleryScene);
  scenes.Register(kBattleSceneName, BuildBattleScene);
}

const std::string& FirstSceneName() { return kFirst; }

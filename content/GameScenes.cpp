#include "content/GameScenes.h"

#include "content/audio/SoundClips.h"
#include "content/battle/BattleScene.h"
#include "content/gallery/GalleryScene.h"
#include "host/scene/SceneManager.h"

void RegisterGameScenes(SceneRegistry& scenes) {
  RegisterSoundClips();
  scenes.Register("gallery", BuildGalleryScene);
  scenes.Register(kBattleSceneName, BuildBattleScene);
}

// The battle opens first until the splash and the lobby exist.
const std::string& FirstSceneName() { return kBattleSceneName; }

/*
 * Registers the sound clips, then each scene's builder under its name. The splash name is one
 * constant used for both the registration and FirstSceneName, so the opening scene is sure to be a
 * registered one.
 */
#include "content/GameScenes.h"

#include "content/audio/SoundClips.h"
#include "content/battle/BattleScene.h"
#include "content/gallery/GalleryScene.h"
#include "content/lobby/LobbyScene.h"
#include "content/splash/SplashScene.h"
#include "host/scene/SceneManager.h"

namespace {
const std::string kSplashSceneName = "Splash";
}  // namespace

void RegisterGameScenes(SceneRegistry& scenes) {
  RegisterSoundClips();
  scenes.Register("gallery", BuildGalleryScene);
  scenes.Register(kSplashSceneName, BuildSplashScene);
  scenes.Register(kLobbySceneName, BuildLobbyScene);
  scenes.Register(kBattleSceneName, BuildBattleScene);
}

const std::string& FirstSceneName() { return kSplashSceneName; }

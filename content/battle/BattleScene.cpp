#include "content/battle/BattleScene.h"

#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "content/audio/SoundPlayers.h"
#include "content/battle/Arenas.h"
#include "content/battle/BattleEffects.h"
#include "content/battle/BattleHud.h"
#include "content/battle/BuffWonCaption.h"
#include "content/battle/BurstPools.h"
#include "content/battle/ComboCaption.h"
#include "content/battle/CountIn.h"
#include "content/battle/DefeatCard.h"
#include "content/battle/FlyingKey.h"
#include "content/battle/FocusLines.h"
#include "content/battle/HomeButton.h"
#include "content/battle/ProgressObject.h"
#include "content/battle/RevivePanel.h"
#include "content/battle/RewardBoxPanel.h"
#include "content/battle/StageBanners.h"
#include "content/battle/StartPanel.h"
#include "content/battle/TutorialPanel.h"
#include "content/battle/WinPanel.h"
#include "content/bosses/BossTemplates.h"
#include "content/hero/BuffEffects.h"
#include "content/hero/HeroTemplate.h"
#include "content/markings/RosterTemplates.h"
#include "content/monetisation/AdsObject.h"
#include "content/pause/PauseCard.h"
#include "content/traps/TrapTemplates.h"
#include "host/render/Light.h"
#include "host/scene/GameObject.h"
#include "scenes/PauseMenu.h"

namespace {
GameObject* BuildSun() {
  GameObject* obj = GameObject::Create("Directional Light");
  obj->transform.localRotation = Math::Euler(50, -135, 0);
  auto* light = obj->AddComponent<Light>();
  light->color = Color(1, 0.97f, 0.9f, 1);
  light->intensity = 1.2f;
  return obj;
}

MapManager* BuildMapManager() {
  auto* maps = GameObject::Create("MapManager")->AddComponent<MapManager>();
  maps->MapObjs = ArenaTemplates();
  maps->MapSizeX = kArenaSizeX;
  maps->MapSizeZ = kArenaSizeZ;
  return maps;
}
}  // namespace

void BuildBattleScene() {
  // Objects wake in the order their top-level objects were made: the progress store first (the hero reads
  // the saved levels), the hero before the camera (which measures its offset from the hero), and the battle
  // controller last (it takes the camera and moves the hero under the floor). The panels are made after the
  // controller, but under the canvas made before it, so they are ready when it wakes. The advert facade comes
  // before the progress store, which asks it for the first adverts.
  BuildAdsManager();
  BuildDataManager();
  BuildSoundPlayers();
  GameObject* sun = BuildSun();
  MapManager* maps = BuildMapManager();
  GameObject* effects = GameObject::Create("Effects");
  const BattleHud hud = BuildBattleHud();
  GameObject* hero = BuildHero(nullptr, hud.heroHud);
  GameObject* camera = BuildBattleCamera(nullptr, hero);

  auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
  gm->MainLight = sun;
  gm->mapManager = maps;
  gm->Player = hero;
  gm->stage_txt = hud.stageBadge;
  gm->StartEndPortalEffect = BuildPortalEffect(&effects->transform);
  gm->CelebrateEffect = BuildConfetti(&camera->transform);
  BuildRoster(*gm, hud.heroHud);
  BuildBuffEffects(&effects->transform, hero, *gm);
  FillBossTemplates(*gm, &gm->EnemyHPParent->transform);
  BuildBurstPools(&effects->transform, *gm);
  FillTrapTemplates(*gm);
  gm->KeyEffect = BuildFlyingKey(&effects->transform);
  BuildComboCaption(hud.safeArea, *gm);
  BuildFocusLine(hud.safeArea, *gm);
  BuildStartPanel(hud.safeArea, *gm);
  BuildBuffWonCaption(hud.safeArea, *gm);
  // Over the start panel, whose dimmer lets touches through; under the revive offer and the defeat, which take
  // every touch.
  BuildHomeButton(hud.safeArea, *gm);
  BuildCountIn(hud.safeArea, *gm);
  BuildStageBanners(hud.safeArea, *gm);
  BuildRewardBoxPanel(hud.safeArea, *gm);
  BuildWinPanel(hud.safeArea, *gm);
  BuildRevivePanel(hud.safeArea, *gm);
  BuildDefeatCard(hud.safeArea, *gm);
  BuildTutorialPanel(hud.safeArea, *gm);
  BuildMoneyEffect(hud.safeArea, *gm);
  BuildBlackFade(hud.safeArea, *gm);
  // Last: nothing built before it changes place in the frame order.
  BuildPauseCard("LOBBY", [gm](PauseMenu& menu, Button& leave) {
    menu.Resume();
    gm->GoBacktoLobby(&leave);
  });
}

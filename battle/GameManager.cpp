/*
 * Opens the battle and holds small helpers for it. Awake publishes the instance, then GameInit
 * puts light, bullets, arena and hero in place before the start panel and the music begin; Start
 * resets this battle's counters. Both read DataManager::instance directly, so it must exist before
 * they run. The component helpers look their target up at each call and do nothing, or return
 * null, when the object is missing.
 */
#include "battle/GameManager.h"

#include <string>

#include "audio/BgmManager.h"
#include "battle/MapManager.h"
#include "battle/MapObstacle.h"
#include "camera/CameraMove.h"
#include "host/navigation/NavMesh.h"
#include "host/physics/Collider.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/OutlineEffect.h"
#include "host/render/RenderWorld.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "monetisation/AdsManager.h"
#include "monetisation/FacebookManager.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

void GameManager::Awake() {
  instance = this;
  GameInit();
  StartPanelFunc();
  if (BgmManager* music = BgmManager::instance) {
    music->Play(kBattleTrack);
    music->FadeInMusic();
  }
  if (FacebookManager* analytics = FacebookManager::instance) analytics->TryStage(DataManager::instance->StageIndex);
}

void GameManager::Start() {
  buffShieldInt = 0;
  money_int = 0;
  IsGameOn = true;
  enemyDeadEffect_index = 0;
  enemyHitEffect_index = 0;
  const float s = static_cast<float>(DataManager::instance->StageIndex);
  // Falls as the stages rise: 5 at index 0, 3 at index 4, 2 at index 12, and on towards 1.
  KeyChance = (1 - s / (s + 4)) * 4 + 1;
  boxMoney.fill(0);
  openBoxCount = 0;
  isBoxOpen.fill(false);
  FrameCheck();
  if (!DataManager::instance->isBannerOn) {
    // The flag lives in DataManager rather than here, so a later battle does not ask for the
    // banner again while it stays set.
    DataManager::instance->isBannerOn = true;
    if (AdsManager* ads = AdsManager::instance) ads->ShowBanner();
  }
}

void GameManager::OnDestroy() {
  // A newer battle may already have claimed the pointer, so it is cleared only by its present
  // owner.
  if (instance == this) instance = nullptr;
}

void GameManager::GameInit() {
  // Must come before SetOutline below, which reaches the outline through _camera.
  _camera = Camera::main();
  LightSetting(DataManager::instance->StageIndex);
  ComboInt = 0;
  SetOutline(false);
  SetPlayerMoveOn(false);
  MakeBullets();
  if (mapManager) mapObj = mapManager->MapInitSetting();
  if (mapObj) {
    if (MapObstacle* layouts = mapObj->GetComponent<MapObstacle>())
      layouts->MakeObstacle(Random::Range(0, static_cast<int>(layouts->lv_Obstalce.size())));
  }
  // Below the floor: the hero rises through the portal when the stage starts.
  if (Player) Player->transform.Translate(Vector3(0, -6, 0), Space::World);
  if (ReadyTxt[0]) ReadytxtColor = ReadyTxt[0]->GetComponent<Graphic>()->color;
}

void GameManager::LightSetting(int32_t Stage_Index) {
  if (!mapManager || mapManager->MapObjs.empty()) return;
  // Stages cycle through the arenas: with two of them, index 3 gives 1. Only remainders 0 and 1
  // have a setting below; another one leaves the light as it was.
  const int m = Stage_Index % static_cast<int>(mapManager->MapObjs.size());
  Light* light = MainLight ? MainLight->GetComponent<Light>() : nullptr;
  auto apply = [light, this](Color ambient, float intensity, Vector3 euler) {
    RenderSettings::SetAmbientLight(ambient);
    if (light) light->intensity = intensity;
    if (MainLight) MainLight->transform.SetEulerAngles(euler);
  };
  if (m == 0) apply(Color(219 / 255.0f, 190 / 255.0f, 146 / 255.0f, 1), 1.2f, Vector3(50, -135, 0));
  if (m == 1) apply(Color(135 / 255.0f, 43 / 255.0f, 40 / 255.0f, 1), 1.2f, Vector3(135, 250, 0));
}

void GameManager::RefreshStageCaptions() {
  const DataManager& data = *DataManager::instance;
  const std::string stage = std::to_string(data.StageIndex + 1);
  const std::string title = "STAGE " + stage;
  const std::string number = stage + "-" + std::to_string(StageSmallIndex + 1);
  if (WinStageTxt) WinStageTxt->text = title;
  if (StageTxt) StageTxt->text = title;
  if (StagenumTxt) StagenumTxt->text = number;
  if (stage_txt) stage_txt->text = number;
  // The three levels count from zero, so all at zero show 1, and 2, 1 and 0 show 4.
  if (lv_txt) lv_txt->text = std::to_string(data.AttackLevel + data.HPLevel + data.SPLevel + 1);
}

PlayerMove* GameManager::Hero() const { return Player ? Player->GetComponent<PlayerMove>() : nullptr; }

CameraMove* GameManager::CameraRig() const { return _camera ? _camera->GetComponent<CameraMove>() : nullptr; }

Image* GameManager::StartPanelImage() const { return StartPanel ? StartPanel->GetComponent<Image>() : nullptr; }

void GameManager::SetOutline(bool on) {
  if (CameraMove* rig = CameraRig(); rig && rig->Outline) rig->Outline->SetEnabled(on);
}

void GameManager::SetPlayerMoveOn(bool on) {
  if (PlayerMove* hero = Hero()) hero->SetEnabled(on);
}

void GameManager::SetPlayerCollider(bool on) {
  if (Collider* body = Player ? Player->GetComponent<Collider>() : nullptr) body->SetEnabled(on);
}

// The floor is centred on the origin, so a MapSizeX of 20 spans -10 to 10; the second part of each
// corner is the world Z. The colliders are gathered at the time of the call, so a layout changed
// later needs another one.
void GameManager::RebuildNavMesh() {
  if (!mapObj || !mapManager) return;
  NavMeshSource source;
  source.floorMin = Vector2(-mapManager->MapSizeX / 2, -mapManager->MapSizeZ / 2);
  source.floorMax = Vector2(mapManager->MapSizeX / 2, mapManager->MapSizeZ / 2);
  source.AddColliders(*mapObj);
  NavMesh::Build(source);
}

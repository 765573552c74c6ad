// The boss's arrival (the warning banner and the clone) and the victory that ends a stage.
#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "camera/CameraMove.h"
#include "host/physics/Rigidbody.h"
#include "host/render/Camera.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"
#include "monetisation/FacebookManager.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

void GameManager::BossAppearWarn() {
  if (!BossWarning) return;
  Transform* banner = &BossWarning->transform;
  // A lowering still under way would hide the banner just raised.
  Tweens::Kill(banner);
  banner->localScale = Vector3(0);
  BossWarning->SetActive(true);
  // The breathing starts from the pop's completion, so lowering the banner mid-pop also ends it.
  ScaleTo(banner, 1, 0.2f).SetEase(Ease::OutBack).OnComplete([banner] {
    ScaleTo(banner, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  });
}

void GameManager::BossAppearWarnOff() {
  if (!BossWarning) return;
  Tweens::Kill(&BossWarning->transform);
  ScaleTo(&BossWarning->transform, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] { BossWarning->SetActive(false); });
}

void GameManager::BossSpawn(int32_t bossindex) {
  if (bossindex < 0 || bossindex >= static_cast<int>(BossTemplate.size())) return;
  BossTemp = Instantiate(BossTemplate[bossindex]);
}

void GameManager::BossWin() {
  // A boss reports its death once, but a second report must not pay or advance the stage again.
  if (isBossWon || !DataManager::instance) return;
  isBossWon = true;
  DataManager& data = *DataManager::instance;
  // The bonus is taken at the stage number before the victory increases it; the kill coins of this battle,
  // already paid one by one, are credited once more with it.
  money_int += data.StageIndex * 100;
  data.AddMoney(money_int);
  data.SaveMoney();
  StartCoroutine(BossWinCor());
}

Routine GameManager::BossWinCor() {
  Time::SetTimeScale(0.1f);
  SetOutline(false);
  if (PlayerMove* hero = Hero()) {
    hero->EndInit();
    hero->SetEnabled(false);
  }
  if (_camera) {
    Tweens::Kill(_camera->gameObject);
    if (CameraMove* rig = CameraRig(); rig && BossTemp) rig->ChaseBossCamera(BossTemp, 1.3f);
    FieldOfViewTo(_camera, 40, 0.25f).OnComplete([this] { FieldOfViewTo(_camera, 20, 0.25f); });
  }
  if (FocusLine)
    FadeTo(FocusLine, 1, 0.5f).SetUpdate(true).OnComplete([this] { FadeTo(FocusLine, 0, 0.5f).SetUpdate(true); });
  if (CelebrateEffect) CelebrateEffect->SetActive(false);
  DataManager& data = *DataManager::instance;
  if (FacebookManager* analytics = FacebookManager::instance) analytics->ClearStage(data.StageIndex);
  if (data.StageIndex < DataManager::kMaxStageIndex) data.StageIndex += 1;
  // Saved before any reward panel: quitting during the rewards keeps the progress.
  SaveStore::Default().Saves().SetInt("StageIndex", data.StageIndex);
  co_await WaitForSecondsRealtime{1};

  Time::SetTimeScale(1);
  if (BgmManager::instance) BgmManager::instance->FadeOutMusic();
  if (SoundManager::instance) SoundManager::instance->Play(kVictorySound);
  if (CelebrateEffect) CelebrateEffect->SetActive(true);
  if (PlayerMove* hero = Hero()) hero->ChangeAnimator(5);
  if (Player) {
    Player->transform.SetRotation(Math::Euler(0, 90, 0));
    if (Rigidbody* body = Player->GetComponent<Rigidbody>()) body->velocity = Vector3(0);
  }
  SetPlayerCollider(false);
  if (UIManager::instance && UIManager::instance->JoystickBack) UIManager::instance->JoystickBack->SetActive(false);
  if (rullet) rullet->SetActive(false);
  if (Image* dimmer = StartPanelImage()) {
    dimmer->color.a = 0;
    StartPanel->SetActive(true);
    FadeTo(dimmer, 0.8f, 0.5f);
  }
  BoxPanelOn();
}

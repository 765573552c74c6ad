// The win panel after the boxes: three stars, the stage money, and its triple for a rewarded advert; leaving it
// goes on to the next small stage after a wave, or back to the lobby after a boss.
#include <string>

#include "battle/GameManager.h"
#include "host/render/Camera.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"
#include "monetisation/AdsManager.h"
#include "player/Replay.h"
#include "progress/DataManager.h"

namespace {
constexpr float kStarStep = 0.5f;
}  // namespace

void GameManager::WinpanelFunc() {
  auto show = [this] {
    if (_camera) RotateTo(_camera->transform, Vector3(44, 0, 0), 0.2f);
    if (BossClearObj) {
      BossClearObj->transform.localScale = Vector3(0);
      BossClearObj->SetActive(true);
      ScaleTo(&BossClearObj->transform, 1, 0.2f).SetEase(Ease::OutBack);
    }
    if (moneyTxt) moneyTxt->text = std::to_string(money_int);
    if (moenyMoreTxt) moenyMoreTxt->text = std::to_string(static_cast<int64_t>(money_int) * 3);
    if (!WinPanel) return;
    // Not pressable while it pops in.
    SetWinButtons(false);
    WinPanel->transform.localScale = Vector3(0);
    WinPanel->SetActive(true);
    for (GameObject* burst : StartsEffect)
      if (burst) burst->SetActive(false);
    for (Image* star : Stars) {
      if (!star) continue;
      star->color = Color(1, 1, 1, 0);
      star->transform->localScale = Vector3(0);
    }
    ScaleTo(&WinPanel->transform, 1, 0.2f).OnComplete([this] {
      for (std::size_t i = 0; i < Stars.size(); ++i) {
        Image* star = Stars[i];
        if (!star) continue;
        const float delay = kStarStep * static_cast<float>(i);
        star->transform->localRotation = Math::Euler(0, 0, 180);
        ColorTo(star, Color::White(), 0.5f).SetDelay(delay);
        LocalRotateTo(star->transform, Vector3(0), 0.5f).SetDelay(delay);
        GameObject* burst = StartsEffect[i];
        ScaleTo(star->transform, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([burst] {
          if (burst) burst->SetActive(true);
        });
      }
      SetWinButtons(true);
    });
  };
  if (Image* dimmer = StartPanelImage())
    FadeTo(dimmer, 0.9f, 0.5f).OnComplete(show);
  else
    show();
}

void GameManager::ClickNextStage() {
  SetWinButtons(false);
  LeaveWinPanel();
  DataManager::instance->SaveMoney();
}

void GameManager::ClickNextStageAD() {
  SetWinButtons(false);
  AdsManager::Request(AdsManager::MoneyMoney);
}

void GameManager::StageMoneyADGet() {
  Replay(moneyEffect);
  // The stage money itself was paid at the victory: the advert adds the two that make it three.
  DataManager::instance->AddMoney(int64_t{money_int} * 2);
  DataManager::instance->SaveMoney();
  LeaveWinPanel();
}

void GameManager::StageMoneyADFail() { StartCoroutine(ButtonsBackCor(&GameManager::SetWinButtons, false)); }

void GameManager::SetWinButtons(bool interactable) { SetInteractable({WinNextBtn, WinNextADBtn}, interactable); }

void GameManager::LeaveWinPanel() {
  if (WinPanel) ScaleTo(&WinPanel->transform, 0, 0.2f).OnComplete([this] { WinPanel->SetActive(false); });
  auto next = [this] {
    if (StageClearObj) StageClearObj->SetActive(false);
    if (!IsBoss)
      StartCoroutine(ClickNextStageCor());
    else
      FadeToLobby(false);
  };
  if (StageClearObj)
    ScaleTo(&StageClearObj->transform, 0, 0.2f).OnComplete(next);
  else
    next();
}

void GameManager::FadeToLobby(bool realTime) {
  if (isLeaving) return;
  isLeaving = true;
  std::shared_ptr<AsyncOperation> lobby = SceneManager::LoadSceneAsync("Lobby");
  lobby->allowSceneActivation = false;
  if (!blackPanel) {
    lobby->allowSceneActivation = true;
    return;
  }
  // The fade takes every touch: nothing under it may start anything on the way out.
  blackPanel->raycastTarget = true;
  FadeTo(blackPanel, 1, 1).SetUpdate(realTime).OnComplete([lobby] { lobby->allowSceneActivation = true; });
}

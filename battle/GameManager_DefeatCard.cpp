// The defeat card with the coins of the lost battle and their triple for a rewarded advert, and the ways back to
// the lobby: from the card at once, or from the battle screen's home button behind a black fade.
#include <string>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"
#include "monetisation/AdsManager.h"
#include "monetisation/FacebookManager.h"
#include "player/Replay.h"
#include "progress/DataManager.h"

void GameManager::LosePanel() {
  DataManager& data = *DataManager::instance;
  data.SaveMoney();
  if (StartPanel) StartPanel->SetActive(true);
  if (Image* banner = GameoverTxt ? GameoverTxt->GetComponent<Image>() : nullptr) {
    banner->color = Color(1, 1, 1, 0);
    ColorTo(banner, Color::White(), 1);
  }
  if (GameoverObj) GameoverObj->SetActive(true);
  if (LosePaper) {
    SetLoseButtons(true);
    LosePaper->transform.localScale = Vector3(0);
    LosePaper->SetActive(true);
    ScaleTo(&LosePaper->transform, 1, 0.2f).SetEase(Ease::OutBack);
  }
  if (loseTxt) loseTxt->text = std::to_string(money_int);
  if (loseStageTxt) loseStageTxt->text = "Stage " + std::to_string(data.StageIndex + 1);
  if (loseTripleTxt) loseTripleTxt->text = std::to_string(static_cast<int64_t>(money_int) * 3);
  if (FacebookManager* analytics = FacebookManager::instance)
    analytics->FailStage(data.StageIndex, StageSmallIndex, data.HPLevel + data.SPLevel + data.AttackLevel);
}

void GameManager::ClickLose() {
  SetLoseButtons(false);
  ShrinkLosePaperThenLeave();
}

void GameManager::ClickLoseAD() {
  SetLoseButtons(false);
  AdsManager::Request(AdsManager::LoseMoney);
}

void GameManager::GetLoseADReward() {
  Replay(moneyEffect);
  // The kill coins are in the purse already: the advert adds the two that make it three.
  DataManager::instance->AddMoney(int64_t{money_int} * 2);
  DataManager::instance->SaveMoney();
  ShrinkLosePaperThenLeave();
}

void GameManager::ClickLoseADFail() { StartCoroutine(ButtonsBackCor(&GameManager::SetLoseButtons, false)); }

void GameManager::SetLoseButtons(bool interactable) { SetInteractable({loseNextBtn, loseNextADBtn}, interactable); }

void GameManager::ShrinkLosePaperThenLeave() {
  if (!LosePaper) {
    SetLose();
    return;
  }
  ScaleTo(&LosePaper->transform, 0, 0.2f).SetEase(Ease::InBack).SetUpdate(true).OnComplete([this] {
    LosePaper->SetActive(false);
    SetLose();
  });
}

void GameManager::SetLose() {
  DataManager::instance->SaveMoney();
  Time::SetTimeScale(1);
  SceneManager::LoadScene("Lobby");
}

void GameManager::Lose() { SetLose(); }

void GameManager::GoBacktoLobby(Button* control) {
  if (isLeaving) return;
  if (control) control->interactable = false;
  for (GameObject* spin : buffButton)
    if (Button* b = spin ? spin->GetComponent<Button>() : nullptr) b->interactable = false;
  DataManager::instance->SaveMoney();
  // Real time: the home button can be pressed while the count-in or a hit has stopped or slowed the game.
  FadeToLobby(true);
}

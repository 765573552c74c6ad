// The hero's death as the battle sees it: the one revive offer of a battle, paid by a rewarded advert, and the
// companions put away at the death for good. The offer runs on real time: the death can leave the game slowed.
#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "monetisation/AdsManager.h"
#include "player/PlayerMove.h"

namespace {
Button* ButtonOf(GameObject* obj) { return obj ? obj->GetComponent<Button>() : nullptr; }
}  // namespace

void GameManager::RevivePanelOn() {
  if (!revivePanel) return;
  SetReviveButtons(true);
  revivePanel->transform.localScale = Vector3(0);
  revivePanel->SetActive(true);
  ScaleTo(&revivePanel->transform, 1, 0.2f).SetEase(Ease::OutBack).SetUpdate(true);
}

void GameManager::ReviveBtnClick() {
  SetReviveButtons(false);
  AdsManager::Request(AdsManager::Revive);
}

void GameManager::ReviveGetReward() {
  auto revive = [this] {
    Time::SetTimeScale(1);
    if (PlayerMove* hero = Hero()) {
      hero->SetEnabled(true);
      hero->PlayerRevive();
    }
    if (revivePanel) revivePanel->SetActive(false);
  };
  if (revivePanel)
    ScaleTo(&revivePanel->transform, 0, 0.2f).SetEase(Ease::InBack).SetUpdate(true).OnComplete(revive);
  else
    revive();
}

void GameManager::ReviveFail() { StartCoroutine(ButtonsBackCor(&GameManager::SetReviveButtons, true)); }

void GameManager::ReviveNoBtnClick() {
  SetReviveButtons(false);
  auto die = [this] {
    Time::SetTimeScale(1);
    if (PlayerMove* hero = Hero()) hero->PlayerDead();
  };
  // The panel is left at scale 0, still on.
  if (revivePanel)
    ScaleTo(&revivePanel->transform, 0, 0.2f).SetEase(Ease::InBack).SetUpdate(true).OnComplete(die);
  else
    die();
}

void GameManager::PlayerDeadEffectOff() {
  for (GameObject* dragon : dragonEffect)
    if (dragon) dragon->SetActive(false);
  for (GameObject* blade : buffSword)
    if (blade) blade->SetActive(false);
}

void GameManager::SetReviveButtons(bool interactable) {
  SetInteractable({ButtonOf(reviveOKBtn), ButtonOf(reviveNoBtn)}, interactable);
}

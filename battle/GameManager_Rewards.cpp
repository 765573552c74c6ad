// The reward boxes after a boss: nine shares of the stage money under closed boxes, three opened by taps or
// all nine for a rewarded advert, then the win panel.
#include <array>
#include <string>
#include <utility>

#include "audio/SoundManager.h"
#include "battle/GameManager.h"
#include "host/haptics/Haptics.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "monetisation/AdsManager.h"
#include "player/Replay.h"
#include "progress/DataManager.h"

namespace {
// In percent of the stage money: together 300, so three boxes at random pay the stage money on average and all
// nine pay it three times.
constexpr std::array<int32_t, 9> kBoxShares{180, 36, 21, 18, 15, 12, 9, 6, 3};
constexpr int kTappedBoxes = 3;
constexpr int kBoxSound = 2;
constexpr float kCaptionRise = 70;

void PopIn(Transform* t) {
  t->localScale = Vector3(0);
  t->gameObject->SetActive(true);
  ScaleTo(t, 1, 0.2f).SetEase(Ease::OutBack);
}
}  // namespace

void GameManager::BoxPanelOn() {
  for (Button* b : {boxOpenAdBtn, boxOpenBtn})
    if (b) b->gameObject->SetActive(false);
  for (Button* box : boxButton) {
    if (!box) continue;
    if (Image* picture = box->GetComponent<Image>()) picture->sprite = boxNormalSprite;
    PunchRotation(box->transform, Vector3(2), 4, 10, 1).SetLoops(-1);
  }
  MakeBoxMoneyRand();
  if (!boxPanel) return;
  boxPanel->transform.localScale = Vector3(0);
  boxPanel->SetActive(true);
  ScaleTo(&boxPanel->transform, 1, 0.2f).SetEase(Ease::OutBack).SetDelay(1);
}

void GameManager::MakeBoxMoneyRand() {
  std::array<int32_t, 9> amounts{};
  for (std::size_t i = 0; i < amounts.size(); ++i)
    // Wide product: a large stage purse must not wrap before the division.
    amounts[i] = static_cast<int32_t>(static_cast<int64_t>(money_int) * kBoxShares[i] / 100);
  for (int i = 0; i < 9; ++i) std::swap(amounts[i], amounts[Random::Range(i, 9)]);
  int64_t total = 0;
  for (std::size_t j = 0; j < amounts.size(); ++j) {
    boxMoney[j] = amounts[j];
    if (boxGoldTxt[j]) boxGoldTxt[j]->text = std::to_string(amounts[j]);
    isBoxOpen[j] = false;
    total += amounts[j];
  }
  if (goldTxt) goldTxt->text = std::to_string(total) + " gold in these 9 box";
}

void GameManager::BoxClick(int32_t index) {
  if (openBoxCount > 2) return;
  // An open box has paid already, whatever reaches it.
  if (index < 0 || index >= 9 || isBoxOpen[index]) return;
  Haptics::LightImpact();
  if (SoundManager::instance) SoundManager::instance->Play(kBoxSound);
  isBoxOpen[index] = true;
  openBoxCount += 1;
  if (openBoxCount == kTappedBoxes)
    for (Button* b : {boxOpenAdBtn, boxOpenBtn})
      if (b) PopIn(b->transform);
  Button* box = boxButton[index];
  if (!box) {
    BoxReveal(index);
    return;
  }
  box->interactable = false;
  ScaleTo(box->transform, 1.5f, 0.2f).SetEase(Ease::InBack).OnComplete([this, index] { BoxReveal(index); });
}

void GameManager::OpenAllBox() {
  for (int32_t i = 0; i < 9; ++i)
    if (!isBoxOpen[i]) OpenBoxEffect(i);
}

void GameManager::OpenBoxEffect(int32_t index) {
  if (index < 0 || index >= 9) return;
  isBoxOpen[index] = true;
  Button* box = boxButton[index];
  if (!box) {
    BoxReveal(index);
    return;
  }
  box->interactable = false;
  ScaleTo(box->transform, 1.5f, 0.2f).SetEase(Ease::InBack).OnComplete([this, index] { BoxReveal(index); });
}

void GameManager::BoxReveal(int32_t index) {
  Replay(boxOpenEffect[index]);
  if (Button* box = boxButton[index]) {
    Transform* t = box->transform;
    if (Image* picture = box->GetComponent<Image>()) picture->sprite = boxOpenSprite;
    ScaleTo(t, 1, 0.2f).OnComplete([t] {
      // The shake stops where it is; the open box stands straight.
      Tweens::Kill(t);
      t->localRotation = Math::Euler(0, 0, 0);
    });
  }
  if (Text* caption = boxGoldTxt[index]) {
    caption->transform->localPosition = Vector3(30, 0, 0);
    caption->gameObject->SetActive(true);
    LocalMoveYTo(caption->transform, kCaptionRise, 1);
  }
  DataManager::instance->AddMoney(boxMoney[index]);
  DataManager::instance->SaveMoney();
}

void GameManager::BoxOpenAD() {
  SetBoxPanelButtons(false);
  AdsManager::Request(AdsManager::BoxMoney);
}

void GameManager::ADBoxGet() {
  OpenAllBox();
  if (!boxPanel) {
    WinpanelFunc();
    return;
  }
  // Time to watch the six boxes pay before the panel goes.
  ScaleTo(&boxPanel->transform, 0, 0.2f).SetEase(Ease::InBack).SetDelay(2.5f).OnComplete([this] {
    boxPanel->SetActive(false);
    WinpanelFunc();
  });
}

void GameManager::ADBoxFail() { StartCoroutine(ButtonsBackCor(&GameManager::SetBoxPanelButtons, false)); }

void GameManager::BoxOpen() {
  SetBoxPanelButtons(false);
  if (!boxPanel) {
    WinpanelFunc();
    return;
  }
  ScaleTo(&boxPanel->transform, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] {
    boxPanel->SetActive(false);
    WinpanelFunc();
  });
}

void GameManager::SetBoxPanelButtons(bool interactable) { SetInteractable({boxOpenAdBtn, boxOpenBtn}, interactable); }

void GameManager::SetInteractable(std::initializer_list<Button*> buttons, bool interactable) {
  for (Button* b : buttons)
    if (b) b->interactable = interactable;
}

Routine GameManager::ButtonsBackCor(void (GameManager::*restore)(bool), bool realTime) {
  if (realTime)
    co_await WaitForSecondsRealtime{3};
  else
    co_await WaitForSeconds{3};
  (this->*restore)(true);
}

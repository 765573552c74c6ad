// The start panel of the first small stage and the hero's entrance through the portal.
#include <algorithm>

#include "battle/GameManager.h"
#include "camera/CameraMove.h"
#include "host/scene/GameObject.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiTweens.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

namespace {
// Where the start panel card waits off screen, to either side.
constexpr float kPaperAway = 2000;
}  // namespace

void GameManager::StartPanelFunc() {
  RefreshStageCaptions();
  for (GameObject* tick : StageCompleteImage) tick->SetActive(false);
  if (StageLine) StageLine->SetFillAmount(0);
  if (tutorialPanel) tutorialPanel->SetActive(false);
  BuffPanelOn();
  if (!Paper) return;
  Paper->SetActive(true);
  RectTransform* card = Paper->GetComponent<RectTransform>();
  // Only x changes: the card is put 2000 to one side before the panel shows, then slides in to 0
  // at its own height.
  card->SetAnchoredPosition(Vector2(kPaperAway, card->anchoredPosition().y));
  if (rullet) rullet->SetActive(true);
  if (StartPanel) StartPanel->SetActive(true);
  AnchorPosXTo(card, 0, 1).SetEase(Ease::OutBack).OnComplete([this] {
    // One quarter for each small stage, counting the current one: index 0 fills to 0.25, index 3
    // to 1.
    if (StageLine) FillAmountTo(StageLine, StageSmallIndex * 0.25f + 0.25f, 1);
  });
  PulseStageImage(StageSmallIndex, 0);
}

void GameManager::PulseStageImage(int index, float delay) {
  if (index < 0 || index >= static_cast<int>(StageImage.size()) || !StageImage[index]) return;
  ScaleTo(StageImage[index]->transform, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetDelay(delay);
}

void GameManager::HideBuffButtons() {
  for (GameObject* button : buffButton)
    if (button) button->SetActive(false);
}

// Also called when the wheel stops at small stage 0. A later small stage goes to NextStageReady
// instead, so the card's exit and the hero's entrance belong to the first one.
void GameManager::PressStartBtn() {
  for (GameObject* button : buffButton) {
    if (!button) continue;
    if (Button* b = button->GetComponent<Button>()) b->interactable = false;
    ScaleTo(&button->transform, 0, 0.2f).SetEase(Ease::InBack);
  }
  if (StageSmallIndex != 0) {
    NextStageReady();
    return;
  }
  if (Paper)
    AnchorPosXTo(Paper->GetComponent<RectTransform>(), -kPaperAway, 1).SetEase(Ease::InBack).OnComplete([this] {
      if (StartPanel) StartPanel->SetActive(false);
    });
  // Does not wait for the card: it slides off in 1 second while the dimmer takes 2 to clear, so it
  // is gone before the portal shows.
  StartInit();
}

void GameManager::StartInit() {
  if (CameraMove* rig = CameraRig()) rig->CutScene();
  Image* dimmer = StartPanelImage();
  if (!dimmer) return;
  FadeTo(dimmer, 0, 2).OnComplete([this] {
    if (StartEndPortalEffect) StartEndPortalEffect->SetActive(true);
    StartCoroutine(AnimationLaterCor());
    // The 0.5 second delay equals the first wait in AnimationLaterCor, so the hero starts moving
    // about when the animator changes to 4.
    if (Player) MoveYTo(&Player->transform, 1, 1).SetDelay(0.5f).OnComplete([this] { StartCoroutine(GameInitCor()); });
  });
}

Routine GameManager::AnimationLaterCor() {
  co_await WaitForSeconds{0.5f};
  if (PlayerMove* hero = Hero()) hero->ChangeAnimator(4);
  co_await WaitForSeconds{0.1f};
  if (PlayerMove* hero = Hero()) hero->ChangeAnimator(0);
}

Routine GameManager::GameInitCor() {
  co_await WaitForSeconds{0.5f};
  // One more enemy every 4 stages: stage 0 gives 5, stage 20 gives 10, and from stage 140 on it
  // stays at 40.
  _enemyNum = std::clamp(DataManager::instance->StageIndex / 4 + 5, 5, 40);
  EnemyBulletSpawnManage(_enemyNum);
  ObstacleSpawn();
  // Needs the lists ObstacleSpawn has just filled, and comes before RebuildNavMesh so that the
  // traps already stand in their places when it runs.
  ObstacleRandPos();
  RebuildNavMesh();
  GameStartTimeBack();
  // A scaled wait: it ends only once the count-in has given the time scale back.
  co_await WaitForSeconds{0.1f};
  SetOutline(true);
  SetPlayerMoveOn(true);
}

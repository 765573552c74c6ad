/*
 * Publishes itself as the static instance and runs the reward panel: WinPanelOn stops the hero's
 * movement and draws the rewards, RewardBtn lets the hero move again, closes the panel and sets
 * time to normal speed.
 */
#include "battle/UIManager.h"

#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"
#include "player/PlayerMove.h"

void UIManager::Awake() { instance = this; }

void UIManager::OnDestroy() {
  // A newer manager may already have taken the pointer in its Awake; it must not be cleared then.
  if (instance == this) instance = nullptr;
}

void UIManager::WinPanelOn() {
  if (JoystickBack) JoystickBack->SetActive(false);
  if (PlayerMove::instance) PlayerMove::instance->SetEnabled(false);
  const int n = static_cast<int>(rewardExample.size());
  // Each slot draws on its own, so one reward can appear twice; with no examples the texts stay as
  // they are.
  for (std::size_t i = 0; i < RewardText.size() && i < rewardarrIndex.size() && n > 0; ++i) {
    const int a = Random::Range(0, n);
    RewardText[i]->text = rewardExample[a];
    rewardarrIndex[i] = a;
  }
  if (WinPanel) WinPanel->SetActive(true);
}

void UIManager::RewardBtn(int32_t /*index*/) {
  if (PlayerMove::instance) PlayerMove::instance->SetEnabled(true);
  if (WinPanel) WinPanel->SetActive(false);
  Time::SetTimeScale(1);
}

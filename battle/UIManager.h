#pragma once
// Holds the battle HUD's joystick (base and knob) for the count-in and the hero's steering, and a simple
// reward-choice panel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Component.h"

class GameObject;
class Text;

class UIManager : public Component {
 public:
  static inline UIManager* instance = nullptr;

  GameObject* JoystickBack = nullptr;
  GameObject* Joystick = nullptr;
  GameObject* WinPanel = nullptr;
  std::vector<Text*> RewardText;
  std::vector<std::string> rewardExample;
  std::array<int32_t, 3> rewardarrIndex{};

  void Awake() override;
  void OnDestroy() override;

  void WinPanelOn();
  void RewardBtn(int32_t index);
};

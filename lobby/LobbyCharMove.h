#pragma once
// The lobby figure and its shop: walks the street wearing the current armour and weapon, sells attack, health
// and special-power levels at prices that grow with the square of the level, and starts the warp to battle.
#include <array>
#include <cstdint>
#include <vector>

#include "host/routines/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Prefab.h"

class Animator;
class Button;
class GameObject;
class Image;
class Loading;
class MeshRenderer;
class Text;

class LobbyCharMove : public Component {
 public:
  enum Upgrade { Attack = 0, Health = 1, SP = 2 };
  static constexpr int kEffectClones = 5;

  Animator* _ani = nullptr;
  std::array<Prefab, 3> UpgradeEffectTemplate;
  std::array<std::vector<GameObject*>, 3> UpgradeEffect;
  std::array<GameObject*, 3> UpgradeCircleEffect{};
  GameObject* levelUpEffect = nullptr;
  std::vector<GameObject*> levelUpSword;
  Text* MoneyTxt = nullptr;
  Loading* _loading = nullptr;
  Button* GameStartBtn = nullptr;
  std::array<std::int32_t, 3> UpgradeEffectindex{};
  std::array<Image*, 3> UpgradeImage{};
  std::array<GameObject*, 3> upgradeBlackImage{};
  std::array<Text*, 3> upgradeLevelTxt{};
  std::array<Text*, 3> upgradeCostTxt{};
  std::int32_t cur_Armor = 0;
  std::int32_t cur_Weapon = 0;
  MeshRenderer* char_Armor = nullptr;
  std::vector<GameObject*> char_Weapon;

  // The price of the next level of a stat at its current level; it never overflows the purse's type.
  static std::int32_t UpgradePrice(int index, std::int32_t level);

  void Start() override;
  void UpgradeBtn(int index);
  void LobbyToLoding();
  void UpgradeButtonOnOff();
  void ChangeArmor();
  void ChangeWeapon();
  Routine MoveCor(int _state);

 private:
  static std::int32_t& LevelOf(int index);
  static int ArmorTier();
  int WeaponTier() const;
};

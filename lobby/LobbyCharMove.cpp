/*
 * Runs the lobby figure's walk and its shop on the money and levels held in DataManager. Start
 * fills the effect pools, brings labels, armour and weapon in line with the store, then sets the
 * figure walking. A purchase in UpgradeBtn pays, raises the level in place, changes the look if
 * its tier moved, refreshes the buttons and saves. The walk is a cycle of MoveCor coroutines and
 * tweens that start one another until LobbyToLoding stops both.
 */
#include "lobby/LobbyCharMove.h"

#include <algorithm>
#include <limits>
#include <string>

#include "audio/BgmManager.h"
#include "audio/SoundManager.h"
#include "host/animation/Animator.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/tweens/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "monetisation/FacebookManager.h"
#include "monetisation/TimeInterstitialShower.h"
#include "progress/DataManager.h"
#include "progress/EquipTier.h"
#include "scenes/Loading.h"

namespace {
// Indexed by the Upgrade enum, as are the other three-element arrays: attack, health, special
// power.
constexpr std::int64_t kPriceFactor[3] = {4, 8, 25};
// The progress store keeps no level beyond these: the last one a 32-bit price reaches.
constexpr std::int32_t kTopLevel[3] = {DataManager::kMaxAttackLevel, DataManager::kMaxHPLevel,
                                       DataManager::kMaxSPLevel};
constexpr Vector3 kStreetStart{0, 1, 1};
}  // namespace

std::int32_t LobbyCharMove::UpgradePrice(int index, std::int32_t level) {
  // Far beyond any level a purse can reach, and small enough that its square cannot overflow.
  const std::int64_t l = std::clamp<std::int32_t>(level, 0, 1 << 20);
  // Attack at stored level 3 costs 4 * 9 + 10 = 46. The largest product, 25 * 2^40, fits easily in
  // 64 bits, and the result is capped before it is narrowed.
  const std::int64_t price = kPriceFactor[std::clamp(index, 0, 2)] * l * l + 10;
  return static_cast<std::int32_t>(std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

// Returns a reference into the store, so raising the result changes the saved level itself;
// DataManager must exist.
std::int32_t& LobbyCharMove::LevelOf(int index) {
  DataManager& data = *DataManager::instance;
  return index == Attack ? data.AttackLevel : index == Health ? data.HPLevel : data.SPLevel;
}

int LobbyCharMove::ArmorTier() {
  const DataManager& data = *DataManager::instance;
  return EquipTier(data.HPLevel, data.armorMaterial.size());
}

int LobbyCharMove::WeaponTier() const { return EquipTier(DataManager::instance->AttackLevel, char_Weapon.size()); }

void LobbyCharMove::Start() {
  // The lobby runs at normal speed whatever moment of a battle it was left from (the home button works during
  // the count-in, when the battle stands still).
  Time::SetTimeScale(1);
  if (TimeInterstitialShower* shower = TimeInterstitialShower::instance) shower->CheckTimeAndShowInterstitial();
  if (BgmManager* music = BgmManager::instance) {
    music->FadeInMusic();
    music->Play(kLobbyTrack);
  }
  UpgradeEffectindex = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    UpgradeEffect[i].clear();
    // A template with nothing to build leaves its row empty, which UpgradeBtn has to allow for.
    if (!UpgradeEffectTemplate[i].build) continue;
    for (int n = 0; n < kEffectClones; ++n) {
      GameObject* clone = Instantiate(UpgradeEffectTemplate[i], transform);
      clone->SetActive(false);
      UpgradeEffect[i].push_back(clone);
    }
  }
  // Everything below reads the store through an unchecked pointer, so without one the figure
  // neither dresses nor walks.
  if (!DataManager::instance) return;
  if (MoneyTxt) MoneyTxt->text = std::to_string(DataManager::instance->Money);
  UpgradeButtonOnOff();
  ChangeArmor();
  ChangeWeapon();
  if (_ani) _ani->SetInteger("animation", 6);
  transform->SetPosition(kStreetStart);
  transform->SetRotation(Math::Euler(0, -90, 0));
  StartCoroutine(MoveCor(0));
}

void LobbyCharMove::UpgradeButtonOnOff() {
  const DataManager& data = *DataManager::instance;
  for (int i = 0; i < 3; ++i) {
    const std::int32_t level = LevelOf(i);
    const std::int32_t price = UpgradePrice(i, level);
    // Levels are stored from 0 and shown from 1; widening first keeps the addition from
    // overflowing.
    if (upgradeLevelTxt[i]) upgradeLevelTxt[i]->text = "LV . " + std::to_string(static_cast<std::int64_t>(level) + 1);
    if (upgradeCostTxt[i]) upgradeCostTxt[i]->text = std::to_string(price);
    // The black cover lies over a button that is too dear or already at its top level.
    if (upgradeBlackImage[i]) upgradeBlackImage[i]->SetActive(data.Money < price || level >= kTopLevel[i]);
  }
}

void LobbyCharMove::UpgradeBtn(int index) {
  if (index < 0 || index > 2 || !DataManager::instance) return;
  DataManager& data = *DataManager::instance;
  std::int32_t& level = LevelOf(index);
  // The price must be taken before the level goes up, since level refers to the live value.
  const std::int32_t price = UpgradePrice(index, level);
  // The cover is only a hint: a tap the purse cannot pay, or on a level at the top, does nothing.
  if (data.Money < price || level >= kTopLevel[index]) return;
  if (SoundManager::instance) SoundManager::instance->Play(kCoinSound);
  data.Money -= price;
  if (MoneyTxt) {
    GameObject* label = MoneyTxt->gameObject;
    // A quick second tap can land in the middle of a punch. Rewinding before the kill puts the
    // label back to its starting scale, so repeated punches do not build on a stretched one.
    Tweens::Rewind(label);
    Tweens::Kill(label);
    PunchScale(&label->transform, Vector3(0.2f), 0.2f, 10, 1);
    MoneyTxt->text = std::to_string(data.Money);
  }
  std::vector<GameObject*>& row = UpgradeEffect[index];
  // Taps take the clones in turn, so an effect still playing from the last tap is left alone until
  // the row wraps round.
  const std::size_t next = row.empty() ? 0 : static_cast<std::size_t>(UpgradeEffectindex[index]) % row.size();
  if (!row.empty()) {
    // Switching off and on again restarts a clone that is still active from an earlier round.
    row[next]->SetActive(false);
    row[next]->SetActive(true);
  }
  if (UpgradeCircleEffect[index]) UpgradeCircleEffect[index]->SetActive(false);

  // This writes straight to the store, and must come before the tier checks below, which compare
  // the new level's tier with the one being worn.
  ++level;
  // The level-up show belongs to a new look: only attack and health levels change the weapon or the armour,
  // and only every fifth level until the last tier.
  const bool newLook = index == Attack ? WeaponTier() != cur_Weapon : index == Health && ArmorTier() != cur_Armor;
  if (newLook) {
    if (levelUpEffect) {
      levelUpEffect->SetActive(false);
      levelUpEffect->SetActive(true);
    }
    if (index == Attack)
      ChangeWeapon();
    else
      ChangeArmor();
  }
  if (FacebookManager* analytics = FacebookManager::instance) {
    static constexpr const char* kCases[] = {"Attack", "HP", "SP"};
    // The total already includes the level just bought.
    analytics->UpgradeClick(data.StageIndex, data.HPLevel + data.SPLevel + data.AttackLevel, kCases[index]);
  }
  // With five clones the index runs 0 to 4 and then returns to 0.
  if (!row.empty()) UpgradeEffectindex[index] = static_cast<std::int32_t>((next + 1) % row.size());
  if (UpgradeCircleEffect[index]) UpgradeCircleEffect[index]->SetActive(true);
  UpgradeButtonOnOff();
  // Saving comes last, when both the money and the level have changed.
  data.SavePurchase();
}

void LobbyCharMove::ChangeArmor() {
  const auto& armor = DataManager::instance->armorMaterial;
  if (armor.empty() || !char_Armor) return;
  cur_Armor = ArmorTier();
  // Every part that wears the body's look changes with it.
  const std::shared_ptr<Material> worn = char_Armor->sharedMaterial();
  // The old material was fetched before the loop because char_Armor may itself be among the parts
  // changed; comparing with its current material would then miss the parts after it.
  for (MeshRenderer* part : gameObject->GetComponentsInChildren<MeshRenderer>(true))
    if (part->sharedMaterial() == worn) part->SetMaterial(armor[cur_Armor]);
}

void LobbyCharMove::ChangeWeapon() {
  if (char_Weapon.empty()) return;
  cur_Weapon = WeaponTier();
  // All weapons and glows go off first, so that just the current tier's are switched on below.
  for (std::size_t i = 0; i < char_Weapon.size(); ++i) {
    if (i < levelUpSword.size() && levelUpSword[i]) levelUpSword[i]->SetActive(false);
    if (char_Weapon[i]) char_Weapon[i]->SetActive(false);
  }
  if (char_Weapon[cur_Weapon]) char_Weapon[cur_Weapon]->SetActive(true);
  // The glow list may be shorter than the weapon list or have gaps; such a tier simply gets no
  // flash.
  if (static_cast<std::size_t>(cur_Weapon) >= levelUpSword.size() || !levelUpSword[cur_Weapon]) return;
  // The new weapon flashes and the glow fades.
  GameObject* glow = levelUpSword[cur_Weapon];
  glow->SetActive(true);
  for (MeshRenderer* part : glow->GetComponentsInChildren<MeshRenderer>()) {
    // Only alpha is changed, so the glow keeps its own tint while it fades over 2 seconds.
    Color faded = part->material()->GetColor("_TintColor");
    faded.a = 0;
    ColorTo(part, faded, "_TintColor", 2);
  }
}

Routine LobbyCharMove::MoveCor(int _state) {
  // State 0 walks to z 50 in 30 seconds. Any other state rests 2 seconds, walks on to z 94, then
  // jumps back to the start and begins state 0 again.
  if (_state == 0) {
    co_await WaitForSeconds{0.2f};
    if (_ani) _ani->SetInteger("animation", 7);
    MoveZTo(transform, 50, 30).SetEase(Ease::InOutSine).OnComplete([this] { StartCoroutine(MoveCor(1)); });
    co_return;
  }
  if (_ani) _ani->SetInteger("animation", 6);
  co_await WaitForSeconds{2};
  if (_ani) _ani->SetInteger("animation", 7);
  MoveZTo(transform, 94, 30).SetEase(Ease::InOutSine).OnComplete([this] {
    if (_ani) _ani->SetInteger("animation", 6);
    transform->SetPosition(kStreetStart);
    StartCoroutine(MoveCor(0));
  });
}

void LobbyCharMove::LobbyToLoding() {
  if (GameStartBtn) GameStartBtn->interactable = false;
  // Both are needed: a leg under way is a tween whose completion starts the next coroutine, and a
  // coroutine still waiting would start a new tween.
  Tweens::Kill(gameObject);
  StopAllCoroutines();
  // The camera stays where it is while the figure warps away.
  if (Camera* camera = Camera::main()) camera->transform->SetParent(nullptr, true);
  if (SoundManager::instance) SoundManager::instance->Play(kCoinSound);
  if (_loading) _loading->LoadStart();
}

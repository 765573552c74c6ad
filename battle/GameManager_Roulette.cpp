// The buff roulette on the start panel: four different buffs on a wheel, one spin per small stage.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "host/scene/GameObject.h"
#include "host/time/Random.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "monetisation/AdsManager.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

namespace {
// The buff kinds, numbered as the pictures in buffSprite.
enum BuffKind : int32_t { SpinningBlade, Shield, DamageUp, HealthUp, Heal, Dragon, Lightning, BiggerSword };

// The wheel's slots sit 90 degrees apart.
constexpr int kSlots = 4;
constexpr float kSlotStep = 90;
// Five whole turns before the wheel settles, so every spin reads as a spin.
constexpr float kWholeTurns = 1800;
constexpr float kSpinTime = 2;
constexpr int32_t kShieldCharges = 3;

// The caption of each buff kind when the wheel wins it.
constexpr const char* kBuffNames[] = {"BLADES!",    "SHIELD!", "POWER UP!",  "HEALTH UP!",
                                      "FULL HEAL!", "DRAGON!", "LIGHTNING!", "BIG SWORD!"};
// The caption stays a moment into the fight, in real time (the count-in freezes game time).
constexpr float kCaptionPop = 0.25f;
constexpr float kCaptionStay = 1.8f;

std::string KeyCaption(int32_t keys) { return "X   " + std::to_string(keys); }

void SwitchOnNext(const std::vector<GameObject*>& objects, int32_t& next) {
  if (next >= 0 && next < static_cast<int32_t>(objects.size()) && objects[next]) objects[next]->SetActive(true);
  next += 1;
}

void SwitchOn(GameObject* obj) {
  if (obj) obj->SetActive(true);
}
}  // namespace

void GameManager::BuffPanelOn() {
  BuffButtonOnOff();
  isBuffRolled = false;
  if (buffWonMark) buffWonMark->SetActive(false);
  buffIndex.clear();
  const int kinds = static_cast<int>(buffSprite.size());
  const int slots = static_cast<int>(buffImage.size());
  // Up to two kinds are barred at once, so the slots need two kinds to spare or the draw would never end.
  if (kinds < slots + 2) return;
  const PlayerMove* hero = Hero();
  // Healing is offered only to a hero hurt in an earlier wave.
  const bool healBarred = StageSmallIndex == 0 || !hero || hero->CurHP == hero->MaxHP;
  const bool shieldFull = buffShieldInt == kShieldCharges;
  buffIndex.assign(slots, -1);
  for (int i = 0; i < slots; ++i) {
    int k = 0;
    do {
      k = Random::Range(0, kinds);
    } while ((k == Heal && healBarred) || (k == Shield && shieldFull) ||
             std::find(buffIndex.begin(), buffIndex.begin() + i, k) != buffIndex.begin() + i);
    buffIndex[i] = k;
    if (buffImage[i]) buffImage[i]->sprite = buffSprite[k];
  }
}

void GameManager::BuffButtonOnOff() {
  const bool keys = keyCount > 0;
  if (keys && keyTxt) keyTxt->text = KeyCaption(keyCount);
  // Button 0 spins for a key, button 2 for an advert: only the one the player can pay for stands beside START,
  // so a spin button left over from an earlier panel cannot come back with the others after a failed advert.
  const int unpaid = keys ? 2 : 0;
  for (int i = 0; i < static_cast<int>(buffButton.size()); ++i) {
    GameObject* button = buffButton[i];
    if (!button) continue;
    if (i == unpaid) {
      button->SetActive(false);
      continue;
    }
    Tweens::Kill(&button->transform);
    button->transform.localScale = Vector3(0);
    if (Button* b = button->GetComponent<Button>()) b->interactable = true;
    ScaleTo(&button->transform, 1, 0.2f).SetEase(Ease::OutBack);
    button->SetActive(true);
  }
}

void GameManager::ShrinkBuffButtons() {
  for (GameObject* button : buffButton) {
    if (!button) continue;
    if (Button* b = button->GetComponent<Button>()) b->interactable = false;
    Tweens::Kill(&button->transform);
    ScaleTo(&button->transform, 0, 0.2f).SetEase(Ease::InBack);
  }
}

void GameManager::RollBuff() {
  // Only a held key pays for this spin, whatever a stale button lets through.
  if (keyCount <= 0) return;
  keyCount -= 1;
  if (keyTxt) keyTxt->text = KeyCaption(keyCount);
  ShrinkBuffButtons();
  SpinBuffWheel(0.1f, 1.5f);
}

void GameManager::RollADBuff() {
  ShrinkBuffButtons();
  AdsManager::Request(AdsManager::Buff);
}

void GameManager::ADBuffGet() {
  ShrinkBuffButtons();
  SpinBuffWheel(0.2f, 0.4f);
}

void GameManager::ADBuffCancel() { StartCoroutine(ADBuffCancelCor()); }

Routine GameManager::ADBuffCancelCor() {
  co_await WaitForSeconds{3};
  // A paid advert closes too: its wheel has spun and the panel is on its way out.
  if (isBuffRolled) co_return;
  for (GameObject* button : buffButton) {
    if (!button) continue;
    if (Button* b = button->GetComponent<Button>()) b->interactable = true;
    Tweens::Kill(&button->transform);
    ScaleTo(&button->transform, 1, 0.2f).SetEase(Ease::OutBack);
  }
}

void GameManager::SpinBuffWheel(float punch, float punchDuration) {
  isBuffRolled = true;
  const int w = Random::Range(0, kSlots);
  const int a = Random::Range(-45, 45);
  auto land = [this, w, punch, punchDuration] {
    const bool firstStage = StageSmallIndex == 0;
    auto leave = [this, firstStage] {
      if (firstStage)
        PressStartBtn();
      else
        NextStageReady();
    };
    Image* slot = w < static_cast<int>(buffImage.size()) ? buffImage[w] : nullptr;
    Tween pop;
    if (slot) pop = PunchScale(slot->transform, Vector3(punch), punchDuration, 10, 1);
    if (w < static_cast<int>(buffIndex.size())) {
      ShowBuffWon(w);
      GetBuff(buffIndex[w]);
    }
    if (pop.IsActive())
      pop.OnComplete(leave);
    else
      leave();
  };
  if (!BuffCircle) {
    land();
    return;
  }
  // Slot w sits 90 x w degrees clockwise from the pointer: turning the wheel that far back, and five times
  // round, stops it under the pointer, a degrees off its centre.
  const float angle = static_cast<float>(a) + kSlotStep * static_cast<float>(w) + kWholeTurns;
  LocalRotateTo(&BuffCircle->transform, Vector3(0, 0, angle), kSpinTime, RotateMode::FastBeyond360)
      .SetEase(Ease::OutQuad)
      .OnComplete(land);
}

void GameManager::ShowBuffWon(int w) {
  const int kind = buffIndex[w];
  if (buffWonMark && w < static_cast<int>(buffImage.size()) && buffImage[w]) {
    auto* ring = buffWonMark->GetComponent<RectTransform>();
    ring->SetAnchoredPosition(buffImage[w]->gameObject->GetComponent<RectTransform>()->anchoredPosition());
    buffWonMark->SetActive(true);
  }
  if (!buffWonObj || kind < 0 || kind >= static_cast<int>(std::size(kBuffNames))) return;
  if (buffWonTxt) buffWonTxt->text = kBuffNames[kind];
  if (buffWonIcon && kind < static_cast<int>(buffSprite.size())) buffWonIcon->sprite = buffSprite[kind];
  Transform* caption = &buffWonObj->transform;
  Tweens::Kill(caption);
  caption->localScale = Vector3(0);
  buffWonObj->SetActive(true);
  GameObject* shown = buffWonObj;
  ScaleTo(caption, 1, kCaptionPop).SetEase(Ease::OutBack).SetUpdate(true);
  ScaleTo(caption, 0, kCaptionPop).SetEase(Ease::InBack).SetDelay(kCaptionStay).SetUpdate(true).OnComplete([shown] {
    shown->SetActive(false);
  });
}

void GameManager::GetBuff(int32_t index) {
  PlayerMove* hero = Hero();
  DataManager& data = *DataManager::instance;
  switch (index) {
    case SpinningBlade: SwitchOnNext(buffSword, buffSwordIndex); break;
    case Shield:
      for (GameObject* orb : buffShield) SwitchOn(orb);
      buffShieldInt = kShieldCharges;
      break;
    case DamageUp:
      if (hero) hero->Damage += static_cast<float>(data.AttackLevel * 10 + 10);
      SwitchOn(buffDamage);
      break;
    case HealthUp: {
      if (!hero) break;
      const float more = static_cast<float>(data.HPLevel * 50 + 100);
      hero->MaxHP += more;
      hero->CurHP += more;
      data.LastCurHP = hero->CurHP;
      hero->ChangeHPBarImage();
      break;
    }
    case Heal:
      if (!hero) break;
      hero->CurHP = hero->MaxHP;
      data.LastCurHP = hero->CurHP;
      hero->ChangeHPBarImage();
      break;
    case Dragon: SwitchOnNext(dragonEffect, draonEffectIndex); break;
    case Lightning:
      SwitchOn(electricEffect);
      if (hero) hero->ElectricPower += 1;
      break;
    case BiggerSword:
      if (!hero) break;
      hero->SwordPower += 1;
      hero->WeaponSizeChange();
      break;
    default: break;
  }
}

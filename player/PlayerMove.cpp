/*
 * Sets the hero up in stages: Awake publishes the instance and derives stats and gear from the
 * saved levels, then Start gathers the scene objects and clears the state flags. EndInit puts the
 * gauge, sparkle and effects away, and FixedUpdate drives the body. Without a DataManager the
 * stats and gear keep their present values.
 */
#include "player/PlayerMove.h"

#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "host/animation/Animator.h"
#include "host/physics/Rigidbody.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UIParticleRenderer.h"
#include "player/HealthText.h"
#include "progress/DataManager.h"
#include "progress/EquipTier.h"

void PlayerMove::Awake() {
  instance = this;
  CharInit();
}

void PlayerMove::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Also a full reset: calling it again refills health and empties the charge.
void PlayerMove::CharInit() {
  ChangeEquip();
  DataManager* data = DataManager::instance;
  if (!data) return;
  if (CharIndex >= 0 && CharIndex < static_cast<int>(data->PlayerDatas.size())) {
    const auto& entry = data->PlayerDatas[CharIndex];
    MaxSpeed = entry.MaxSpeed;
    Friction = entry.Friction;
    CannotMoveTimer = entry.CannotMoveTimer;
  }
  MaxHP = CurHP = static_cast<float>(100 + 50 * data->HPLevel);
  if (hpTxt) hpTxt->text = HealthText(CurHP);
  data->LastCurHP = CurHP;
  Range = 50;
  Damage = static_cast<float>(10 + 10 * data->AttackLevel);
  const float sp = static_cast<float>(data->SPLevel);
  // Higher levels charge faster with shrinking gains: level 0 gives 3, level 20 gives 2, and the
  // value nears 1 without reaching it. The three tier thresholds below are thirds of it, so level
  // 0 has 1, 2 and 3.
  MaxSP = 3.0f - 2.0f * sp / (sp + 20.0f);
  CurSP = 0;
  if (CoolTimeImage) CoolTimeImage->SetValue(0);
  Chargetimer2 = MaxSP;
  Chargetimer = MaxSP / 3;
  Chargetimer1 = (MaxSP * 2) / 3;
}

void PlayerMove::ChangeEquip() {
  DataManager* data = DataManager::instance;
  if (!data) return;
  const auto& armor = data->armorMaterial;
  if (!armor.empty()) {
    // The tier indexes the list unchecked, so EquipTier must return less than the size it is
    // given; the empty list is ruled out first.
    cur_Armor = EquipTier(data->HPLevel, armor.size());
    if (_material) WearArmor(*armor[cur_Armor]);
  }
  if (!char_Weapon.empty()) {
    cur_Weapon = EquipTier(data->AttackLevel, char_Weapon.size());
    // All go off first, so a change of tier leaves just one weapon showing.
    for (GameObject* weapon : char_Weapon) weapon->SetActive(false);
    char_Weapon[cur_Weapon]->SetActive(true);
  }
}

void PlayerMove::WearArmor(const Material& armor) {
  // The hero wears its own copy, so the blink and the death fade never touch the shared look (the lobby uses
  // it too); every body part that wore the body's material changes with it.
  const std::shared_ptr<Material> worn = _material->sharedMaterial();
  const std::shared_ptr<Material> next = armor.Clone();
  // Compares with the material saved before the loop, because _material may itself be among the
  // parts and change midway. Inactive parts are included.
  for (MeshRenderer* part : gameObject->GetComponentsInChildren<MeshRenderer>(true))
    if (part->sharedMaterial() == worn) part->SetMaterial(next);
}

void PlayerMove::Start() {
  camera = Camera::main();
  _rb = GetComponent<Rigidbody>();
  // Keeps the slash effect's own pitch and roll; the wave routines later replace just the y angle
  // with the hero's heading.
  if (SwordEffect) SwordDir = SwordEffect->transform.eulerAngles();
  IsTimeLock = IsRevived = isDead = isInvincible = false;
  if (LaserTrail) LaserTrail->SetActive(false);
  waittime = WaitForSeconds{0.3f};
  waittime_Invincible = WaitForSeconds{0.2f};
  waittimeRealTime = WaitForSecondsRealtime{0.04f};
  JoyStickActiveColor = Color(1, 1, 1, 0.7f);
  JoyStickOffColor = Color(1, 1, 1, 0.3f);
  if (UIManager* ui = UIManager::instance) {
    JoyStick = ui->Joystick;
    JoyStickBack = ui->JoystickBack;
  }
  JoystickAtRest();
  if (spEffect) spEffectSparkle = spEffect->GetComponent<UIParticleRenderer>();
  if (GameManager* game = GameManager::instance) electricEffect = game->electricHitEffect;
}

void PlayerMove::EndInit() {
  if (CoolTimeImage) CoolTimeImage->SetValue(0);
  SetSparkleScale(0);
  for (GameObject* effect : {SwordEffect, MaxSwordEffect, MaxSwordEffect2, MaxSwordChargeEffect, ChargeEffect,
                             ChargeEffect1, ChargeEffect2, GetHitEffect, LaserTrail})
    if (effect) effect->SetActive(false);
}

void PlayerMove::WeaponSizeChange() {
  const float power = static_cast<float>(SwordPower);
  // The index is checked because the weapon list may be empty. A SwordPower of 2 scales the weapon
  // to 2 and the slash to 6.9.
  if (cur_Weapon >= 0 && cur_Weapon < static_cast<int>(char_Weapon.size()))
    char_Weapon[cur_Weapon]->transform.localScale = Vector3(1 + 0.5f * power);
  if (SwordEffect) SwordEffect->transform.localScale = Vector3(3.5f + 1.7f * power);
}

void PlayerMove::ChangeAnimator(int ani_index) {
  if (_animator) _animator->SetInteger("animation", ani_index);
}

void PlayerMove::FixedUpdate() {
  // Overwrites the velocity on each physics step, so a push from a collision does not build up;
  // movement has to go through Speed.
  if (_rb) _rb->velocity = Speed;
}

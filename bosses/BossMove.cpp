/*
 * Runs what the bosses share: stage-scaled stats, the chase, skill cool-downs, damage and death.
 * The status field passes control along: Update takes a pending value, sets Idle and starts the
 * chase or a skill, and that routine later writes the next status. ChaseCor decides between the
 * special skill and the subclass's ChooseSkill, while FixedUpdate turns Speed into movement.
 * SkillInitCor must scale the ready times before SetupSkills, because Arm copies them into the
 * markings. BossDead stops the routines before hiding the attack pieces, so none is shown again.
 */
#include "bosses/BossMove.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "battle/GameManager.h"
#include "battle/HPBossScript.h"
#include "bosses/skills/BossSkillReady.h"
#include "host/animation/Animator.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kHitFlash = 0.1f;

// Counts from 0, and without a DataManager gives the first stage's values.
int StageIndex() { return DataManager::instance ? DataManager::instance->StageIndex : 0; }
}  // namespace

void BossMove::Awake() {
  _rb = GetComponent<Rigidbody>();
  if (GameManager::instance) Player = GameManager::instance->Player;
}

void BossMove::OnEnable() {
  GameManager* gm = GameManager::instance;
  if (gm) {
    gm->EnemyList.push_back(gameObject);
    gm->EnemyCount += 1;
  }
  Speed = Vector3(0);
  const float s = static_cast<float>(StageIndex());
  // Index 0 gives 1000 health and 15 damage, index 4 gives 5000 and 75. The rest between attacks
  // falls from about 1.91 s at index 0 to 1.5 s at index 9, and never reaches 1 s.
  MaxHP = 1000 * s + 1000;
  AttackBetweenTimer = 2 - (s + 1) / ((s + 1) + 10);
  CurHP = MaxHP;
  CurSP = 0;
  Damage = 15 * s + 15;
  // The stats above are set even without a GameManager, but the bars and the SP charge are not
  // started then.
  if (!gm) return;
  if (gm->BossHPObj) {
    gm->BossHPObj->SetActive(true);
    if (auto* bar = gm->BossHPObj->GetComponent<HPBossScript>()) bar->bossObj = gameObject;
  }
  HPFillimage = gm->BossHPFillImage;
  SPFillimage = gm->BossSPFillImage;
  // A fresh boss starts under a full bar, whatever the last one left.
  if (HPFillimage) HPFillimage->SetFillAmount(1);
  if (SPFillimage) SPFillimage->SetFillAmount(CurSP / MaxSP);
  StartCoroutine(SPPlusCor());
}

Routine BossMove::SPPlusCor() {
  for (;;) {
    co_await WaitForSeconds{1};
    // Not capped: CurSP can pass MaxSP during a long skill, and ChaseCor drops the surplus when it
    // resets to 0.
    CurSP += 1;
    if (SPFillimage) SPFillimage->SetFillAmount(CurSP / MaxSP);
  }
}

void BossMove::Start() {
  if (GameManager::instance) Player = GameManager::instance->Player;
  AttackBetweenTimertemp = 0;
  status = Chase;
  // Sized before the first chase, as ChooseSkill reads these flags while SkillInitCor is still
  // opening the skills.
  IsSkillOK.assign(SkillCooltime.size(), false);
  StartCoroutine(SkillInitCor());
}

Routine BossMove::SkillInitCor() {
  stage_int = StageIndex() + 1;
  // About 0.95 at stage_int 1 and 0.5 at 20. The times are multiplied in place, so a second run
  // would shorten them again.
  const float factor = 1 - static_cast<float>(stage_int) / (static_cast<float>(stage_int) + 20);
  for (float& t : SkillReadyTime) t *= factor;
  SetupSkills();
  std::fill(IsSkillOK.begin(), IsSkillOK.end(), false);
  for (std::size_t k = 0; k < SkillCooltime.size(); ++k) {
    // The waits add up: with cool-downs of 5 and 8 s, skill 0 opens after 5 s and skill 1 after 13
    // s.
    co_await WaitForSeconds{SkillCooltime[k]};
    IsSkillOK[k] = true;
  }
}

void BossMove::Update() {
  const int next = status;
  if (next == Chase) {
    // Cleared before the routine starts, so that a status the routine writes is not overwritten
    // and the same request is not started twice.
    status = Idle;
    StartCoroutine(ChaseCor());
  } else if (next >= FirstSkill && next < FirstSkill + SkillCount()) {
    status = Idle;
    StartCoroutine(SkillCor(next - FirstSkill));
  }
}

void BossMove::FixedUpdate() {
  // Reapplied at each physics step, so a routine moves or stops the boss through Speed; a velocity
  // set elsewhere would be replaced.
  if (_rb) _rb->velocity = Speed;
}

Routine BossMove::ChaseCor() {
  // The rest is counted only after a skill, which resets the temp timer. While no skill is chosen
  // the timer stays full, and each new chase pass turns at once.
  while (AttackBetweenTimer > AttackBetweenTimertemp) {
    AttackBetweenTimertemp += Time::deltaTime();
    co_await NextFrame{};
  }
  SetAnimation(1);
  Vector3 towards = PlayerPosition() - transform->position();
  towards.y = 0;
  Dir = glm::length(towards) > 0 ? glm::normalize(towards) : Vector3(0);
  Speed = Dir * MaxSpeed;
  // Dir changes meaning here, from a direction to Euler angles: (1, 0, 0) becomes a heading of 90
  // degrees.
  Dir = Vector3(0, std::atan2(Dir.x, Dir.z) * kRadToDeg, 0);
  transform->SetRotation(Math::Euler(Dir));

  int next = Chase;
  // A full bar outranks every ready skill, and is spent when the special is chosen, not when it
  // strikes.
  if (CurSP >= MaxSP) {
    CurSP = 0;
    if (SPFillimage) SPFillimage->SetFillAmount(0);
    next = SpecialSkill();
  } else {
    next = ChooseSkill();
  }
  if (next != Chase) {
    AttackBetweenTimertemp = 0;
    Speed = Vector3(0);
  }
  status = next;
  co_await NextFrame{};
}

Routine BossMove::SkillTail(int k) {
  SetAnimation(0);
  IsSkillOK[k] = false;
  // Chase is set before the wait, so the boss moves and may use other skills while this routine
  // counts down the cool-down of skill k alone.
  status = Chase;
  co_await WaitForSeconds{SkillCooltime[k]};
  IsSkillOK[k] = true;
}

void BossMove::BossGetDamage(float Damage) {
  // Two hit volumes can both reach the boss in the step that kills it: the second changes nothing.
  if (dead_) return;
  if (PlayerMove::instance && PlayerMove::instance->isDead) return;
  CurHP -= Damage;
  if (HPFillimage) {
    // Ends the tween of an earlier hit, which would otherwise keep pulling the bar towards an
    // older value.
    Tweens::Kill(HPFillimage);
    FillAmountTo(HPFillimage, CurHP / MaxHP, 0.2f);
  }
  StartCoroutine(HitFlashCor());
  if (GameManager::instance) GameManager::instance->EnemyGetHit(gameObject);
  if (CurHP <= 0) BossDead();
}

Routine BossMove::HitFlashCor() {
  SetBodyFloat("_Metallic", 1);
  // Hits do not extend the flash: with hits at 0 and 0.06 s, the first routine clears it at 0.1 s.
  co_await WaitForSeconds{kHitFlash};
  SetBodyFloat("_Metallic", 0);
}

void BossMove::BossDead() {
  dead_ = true;
  GameManager* gm = GameManager::instance;
  if (gm) {
    if (gm->BossHPObj) gm->BossHPObj->SetActive(false);
    auto& list = gm->EnemyList;
    list.erase(std::remove(list.begin(), list.end(), gameObject), list.end());
  }
  if (Collider* body = GetComponent<Collider>()) body->SetEnabled(false);
  StopAllCoroutines();
  Speed = Vector3(0);
  if (_rb) _rb->velocity = Vector3(0);
  CancelAttacks();
  SetEnabled(false);
  SetAnimation(4);
  if (PlayerMove* hero = PlayerMove::instance) hero->StopAllCoroutines();
  // StopAllCoroutines may have cut HitFlashCor short, leaving the body at 1.
  SetBodyFloat("_Metallic", 0);
  FadeBody();
  if (gm) gm->BossWin();
}

void BossMove::CancelAttacks() {
  for (GameObject* piece : pieces_) piece->SetActive(false);
  if (WindUpEffect) WindUpEffect->SetActive(false);
}

// Does nothing for a null object or one without a BossSkillReady. Damage is copied now, so a later
// change to the boss's Damage does not reach the marking.
void BossMove::Arm(GameObject* obj, float readyTime) {
  auto* marking = obj ? obj->GetComponent<BossSkillReady>() : nullptr;
  if (!marking) return;
  marking->AttackReadyTimer = readyTime;
  marking->Damage = Damage;
  OwnAttackPiece(obj);
  if (marking->AttackEffect) OwnAttackPiece(marking->AttackEffect);
}

void BossMove::WindUp(int animation) {
  SetAnimation(animation);
  if (WindUpEffect) WindUpEffect->SetActive(true);
}

// Closes what WindUp opened: a skill that winds up must strike, or the effect stays on.
void BossMove::Strike(int animation) {
  SetAnimation(animation);
  if (WindUpEffect) WindUpEffect->SetActive(false);
}

void BossMove::FadeBody() {
  std::vector<std::shared_ptr<Material>> materials;
  for (MeshRenderer* part : _material) {
    // Parts may share one material, which must be faded once, not by several competing tweens.
    const std::shared_ptr<Material>& m = part->sharedMaterial();
    if (std::find(materials.begin(), materials.end(), m) == materials.end()) materials.push_back(m);
  }
  GameObject* owner = gameObject;
  for (const std::shared_ptr<Material>& m : materials) {
    const std::string_view colour = m->mainColorName();
    // The alpha is kept, so the first second only darkens the body; the follow-up tween then takes
    // the alpha to 0 over another second.
    Color black(0, 0, 0, m->GetColor(colour).a);
    ColorTo(m, black, colour, 1, owner).OnComplete([m, owner] {
      m->SetFloat("_Mode", 2);
      const std::string_view name = m->mainColorName();
      ColorTo(m, Color(0, 0, 0, 0), name, 1, owner);
    });
    FloatTo(m, 1, "_Metallic", 1, owner).OnComplete([m, owner] { FloatTo(m, 0, "_Metallic", 1, owner); });
  }
}

void BossMove::SetBodyFloat(const char* property, float value) {
  for (MeshRenderer* part : _material) part->sharedMaterial()->SetFloat(property, value);
}

void BossMove::SetAnimation(int value) {
  if (_ani) _ani->SetInteger("animation", value);
}

// With no Player the boss's own position is used, which makes the distance 0 and the chase
// direction zero.
Vector3 BossMove::PlayerPosition() const { return Player ? Player->transform.position() : transform->position(); }

// Height counts here, unlike in the chase direction, which is flattened.
float BossMove::DistanceToPlayer() const { return glm::length(PlayerPosition() - transform->position()); }

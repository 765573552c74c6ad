#pragma once
// The hero: stats from the upgrade levels, the floating joystick, lock-on, the charge and the health bar.
// Faces its local +x axis, so every heading it computes is turned by -90 degrees.
#include <vector>

#include "enemies/ObjectStatus.h"
#include "host/core/Math.h"
#include "host/routines/Routine.h"
#include "host/tweens/Tween.h"
#include "player/SteeringInput.h"

class Animator;
class Camera;
class GameManager;
class GameObject;
class HitIndicator;
class Image;
class Material;
class MeshRenderer;
class Rigidbody;
class Slider;
class Text;
class UIParticleRenderer;

class PlayerMove : public ObjectStatus {
 public:
  static inline PlayerMove* instance = nullptr;

  Vector2 ClickDownPos{0, 0};
  Vector2 ClickCurPos{0, 0};
  Vector3 Dir{0, 0, 0};
  Vector3 SwordDir{0, 0, 0};
  bool IsTimeLock = false;
  bool IsRevived = false;
  bool isDead = false;
  bool isInvincible = false;
  WaitForSeconds waittime{0.3f};
  WaitForSecondsRealtime waittimeRealTime{0.04f};
  WaitForSeconds waittime_Invincible{0.2f};
  Rigidbody* _rb = nullptr;
  float MaxSP = 3;
  float CurSP = 0;
  float Chargetimer = 1;
  float Chargetimer1 = 2;
  float Chargetimer2 = 3;
  GameObject* JoyStickBack = nullptr;
  GameObject* JoyStick = nullptr;
  Color JoyStickActiveColor{1, 1, 1, 0.7f};
  Color JoyStickOffColor{1, 1, 1, 0.3f};
  int cur_Armor = 0;
  int cur_Weapon = 0;
  UIParticleRenderer* spEffectSparkle = nullptr;
  GameObject* electricEffect = nullptr;
  Camera* camera = nullptr;
  GameObject* SwordEffect = nullptr;
  GameObject* MaxSwordEffect = nullptr;
  GameObject* MaxSwordEffect2 = nullptr;
  GameObject* MaxSwordChargeEffect = nullptr;
  GameObject* ChargeEffect = nullptr;
  GameObject* ChargeEffect1 = nullptr;
  GameObject* ChargeEffect2 = nullptr;
  GameObject* GetHitEffect = nullptr;
  GameObject* DirArror = nullptr;
  GameObject* Pointer = nullptr;
  Animator* _animator = nullptr;
  GameObject* LaserTrail = nullptr;
  MeshRenderer* _material = nullptr;
  GameObject* deadEffect = nullptr;
  std::vector<GameObject*> char_Weapon;
  GameObject* buffShieldCrashEffect = nullptr;
  GameObject* spEffect = nullptr;
  Image* GradientImage = nullptr;
  Image* EnemyGradientImage = nullptr;
  Slider* CoolTimeImage = nullptr;
  Image* HPBarImage = nullptr;
  Text* hpTxt = nullptr;
  // Points at where each landed hit came from.
  HitIndicator* hitIndicator = nullptr;
  int CharIndex = 0;
  GameObject* LockOnTarget = nullptr;
  int ElectricPower = 0;
  int SwordPower = 0;
  bool IsCatch = false;

  // Creation: instance, then the stats of the saved levels.
  void Awake() override;
  // The set-up before the first frame: camera, body, waits, joystick at rest, sparkle, lightning.
  void Start() override;
  // The control step of the finger, or of the keys and sticks.
  void Update() override;
  // The finger leaves without a release: the hold is dropped with no wave, and the hero stops where it is.
  void LetGo();
  // Every physics step the body runs at Speed.
  void FixedUpdate() override;
  void OnDestroy() override;

  void CharInit();
  void ChangeEquip();
  void EndInit();
  void WeaponSizeChange();
  void ChangeAnimator(int ani_index);
  void LockOnTargeting();

  // The slash of one swing, called by Swording at the swing moment.
  void SwordEffectFunc();
  // Feedback of one landed hit: strong (sword and waves) with the hit-stop, weak (bolt and blades) without.
  void AttackEffect(bool IsAttackEffect);
  Routine AttackCor(bool IsAttackEffect);
  // The lightning bolt that follows every slash hit.
  void SwordNormalAttack();
  // Flashes the full-screen strike tint up to Power, then out over timer.
  void LightFlash(float Power, float timer);

  // Charge tiers of a steering hold, shown as auras and the sparkle.
  void ChargeTierUpdate();
  // The sword waves fired at release: partial (gauge = hold time) and full charge.
  Routine MaxSwordEffectCor(float gauge);
  Routine MaxSwordEffectCor2();
  // Puts the laser trail away a moment after the full wave has left.
  Routine SwordEffectOff();

  // The one entry for every hit on the hero.
  void PlayerGetDamage(float _damage, GameObject* _obj);
  // Knock-back, stun and the hit flash of a landed hit.
  Routine GetHitCor(GameObject* other);
  // Refreshes the health bar and number.
  void ChangeHPBarImage();
  // The blink after a non-fatal hit, during which hits are ignored.
  Routine InvincibleCor();
  // Freezes the hero at its first death, under the revive offer.
  void DeadMotion();
  // The death for good after a declined revive.
  void PlayerDead();
  Routine DeadCor();
  // Back on its feet at full health after an accepted revive; immune while it blinks.
  void PlayerRevive();
  Routine reviveCor();

 private:
  // Turns the hero to the heading of a planar offset.
  void FaceOffset(float dx, float dz);
  // Puts the armour on every body part that wears the body's material.
  void WearArmor(const Material& armor);
  // What every end of a charge puts away: the gauge and the auras.
  void EndCharge();
  void JoystickAtRest();
  void TintJoystick(const Color& color);
  void SetSparkleScale(float scale);
  // The full charge's release, when the wind-up zoom ends.
  void FullChargeRelease();
  // A landed hit during the wind-up: the wave stays home and the slow motion and zoom are handed back.
  void CancelFullCharge(bool fatal);
  void SpendShieldOrb(GameManager& game);
  void SetCollider(bool on);
  // The blink channel of the body's material.
  void SetMetallic(float value);
  // The zoom-in of the full-charge wind-up; its completion is the release.
  Tween fullChargeZoom_;
  SteeringInput steering_;
};

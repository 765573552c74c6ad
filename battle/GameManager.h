#pragma once
// The battle scene's controller: the shared state of a battle and the life of a stage, from the start panel
// through the hero's entrance, the frozen count-in and each wave clear to the next small stage.
// Small stages 0 to 2 are waves, 3 is the boss. Sources are split by concern (GameManager_*.cpp).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "host/core/Math.h"
#include "host/render/Sprite.h"
#include "host/routines/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Prefab.h"

class Button;
class Camera;
class CameraMove;
class GameObject;
class Image;
class MapManager;
class PlayerMove;
class RectTransform;
class Text;

class GameManager : public Component {
 public:
  // Enemy templates; row i of the monster table describes template i.
  enum monster {
    ArcherBulletFast,
    ArcherFastThreeShot,
    ArcherFive,
    ArcherHoming,
    ArcherNormal,
    ArcherThreeSmall,
    MageCross,
    MageFan,
    MageFast,
    MageNormal,
    MageRemain,
    MageStraight,
    KnightFan,
    KnightStraight,
    KnightStraightCross,
    SpearSmall,
    SpearSmallChase,
    SpearWhirl,
    SpearWhirlChase,
  };

  static inline GameManager* instance = nullptr;
  static constexpr int Num_Bullet = 100;
  static constexpr float ComboTimer = 3.0f;

  GameObject* MainLight = nullptr;
  bool IsGameOn = false;
  bool IsBoss = false;
  int32_t _enemyNum = 0;
  Camera* _camera = nullptr;
  int32_t StageSmallIndex = 0;
  GameObject* mapObj = nullptr;
  int32_t keyCount = 1;
  float KeyChance = 5;
  std::array<bool, 9> isBoxOpen{};
  MapManager* mapManager = nullptr;
  GameObject* Player = nullptr;
  int32_t EnemyCount = 0;
  GameObject* StartEndPortalEffect = nullptr;
  std::vector<Prefab> Bullets;
  std::vector<std::vector<GameObject*>> BulletsTemp;
  std::vector<int32_t> BulletIndex;
  GameObject* BulletParent = nullptr;
  std::vector<GameObject*> BulletList;
  std::vector<Prefab> Enemys;
  std::vector<std::vector<GameObject*>> EnemysTemp, EnemyHPBar;
  Prefab EnemyHPBarTemplate;
  GameObject* EnemyHPParent = nullptr;
  GameObject* EnemyParent = nullptr;
  std::vector<GameObject*> EnemyList;
  std::vector<Prefab> BossTemplate;
  GameObject* BossTemp = nullptr;
  std::array<Prefab, 2> obstacles;
  GameObject* obstaclesParent = nullptr;
  std::vector<GameObject*> sawList, crossbowList;
  GameObject* ReadyFightBack = nullptr;
  std::array<RectTransform*, 2> ReadyTxt{};
  RectTransform* Gotxt = nullptr;
  RectTransform* bossFightTxt = nullptr;
  Color ReadytxtColor = Color::White();
  GameObject* ReadyEffect = nullptr;
  GameObject* GoEffect = nullptr;
  Text* ComboText = nullptr;
  Image* comboBack = nullptr;
  Image* comboImage = nullptr;
  int32_t ComboInt = 0;
  GameObject* ComboEffect = nullptr;
  GameObject* BossHPObj = nullptr;
  Image* BossHPFillImage = nullptr;
  Image* BossSPFillImage = nullptr;
  GameObject* BossImage = nullptr;
  GameObject* BossWarning = nullptr;
  Image* FocusLine = nullptr;
  GameObject* BossClearObj = nullptr;
  std::array<Image*, 4> StageImage{};
  std::vector<GameObject*> StageCompleteImage;
  GameObject* StartPanel = nullptr;
  GameObject* Paper = nullptr;
  Image* StageLine = nullptr;
  GameObject* WinPanel = nullptr;
  Button* WinNextBtn = nullptr;
  Button* WinNextADBtn = nullptr;
  Text* WinStageTxt = nullptr;
  GameObject* StageClearObj = nullptr;
  std::array<Image*, 3> Stars{};
  std::array<GameObject*, 3> StartsEffect{};
  Text* StageTxt = nullptr;
  Text* StagenumTxt = nullptr;
  Text* lv_txt = nullptr;
  Text* stage_txt = nullptr;
  GameObject* GameoverObj = nullptr;
  GameObject* GameoverTxt = nullptr;
  Image* blackPanel = nullptr;
  Text* moneyTxt = nullptr;
  Text* moenyMoreTxt = nullptr;
  int32_t money_int = 0;
  GameObject* BuffCircle = nullptr;
  std::vector<Image*> buffImage;
  std::vector<int32_t> buffIndex;
  std::vector<Sprite> buffSprite;
  std::array<GameObject*, 3> buffButton{};
  GameObject* rullet = nullptr;
  Text* keyTxt = nullptr;
  // What the wheel won: a caption with the buff's picture and name, and a ring round its slot.
  GameObject* buffWonObj = nullptr;
  Image* buffWonIcon = nullptr;
  Text* buffWonTxt = nullptr;
  GameObject* buffWonMark = nullptr;
  GameObject* LosePaper = nullptr;
  Text* loseStageTxt = nullptr;
  Text* loseTxt = nullptr;
  Text* loseTripleTxt = nullptr;
  Button* loseNextBtn = nullptr;
  Button* loseNextADBtn = nullptr;
  GameObject* boxPanel = nullptr;
  Text* goldTxt = nullptr;
  std::array<int32_t, 9> boxMoney{};
  std::array<Button*, 9> boxButton{};
  std::array<Text*, 9> boxGoldTxt{};
  Sprite boxOpenSprite, boxNormalSprite;
  Button* boxOpenAdBtn = nullptr;
  Button* boxOpenBtn = nullptr;
  int32_t openBoxCount = 0;
  GameObject* tutorialPanel = nullptr;
  GameObject* revivePanel = nullptr;
  GameObject* reviveOKBtn = nullptr;
  GameObject* reviveNoBtn = nullptr;
  GameObject* CelebrateEffect = nullptr;
  std::vector<GameObject*> EnemyDeadEffect, EnemyHitEffect;
  int32_t enemyDeadEffect_index = 0;
  int32_t enemyHitEffect_index = 0;
  std::vector<GameObject*> buffSword;
  int32_t buffSwordIndex = 0;
  std::array<GameObject*, 3> buffShield{};
  int32_t buffShieldInt = 0;
  std::vector<GameObject*> dragonEffect;
  int32_t draonEffectIndex = 0;
  GameObject* KeyEffect = nullptr;
  GameObject* moneyEffect = nullptr;
  GameObject* buffDamage = nullptr;
  GameObject* electricEffect = nullptr;
  GameObject* electricHitEffect = nullptr;
  std::array<GameObject*, 9> boxOpenEffect{};
  float deltaTime = 0;
  float fps = 0;

  // Opening the battle scene: arena, light, start panel.
  void Awake() override;
  // Before the first frame: per-battle counters, the key chance of this stage, the frame-rate meter, the banner.
  void Start() override;
  void OnDestroy() override;

  // Stage life.
  void GameInit();
  void LightSetting(int32_t Stage_Index);
  void StartPanelFunc();
  void PressStartBtn();
  void StartInit();
  Routine AnimationLaterCor();
  Routine GameInitCor();
  void GameStartTimeBack();
  Routine TimeBackCor();
  void NextStageReady();
  void GotoNextStage();
  void SetWin();
  void Win();
  Routine GoToNextStageCor();
  Routine ClickNextStageCor();
  void TutoClick();

  // Spawning and traps.
  void MakeBullets();
  // A bullet of kind index for an enemy to aim and switch on; when all of the pool fly, the one after the
  // last hand-out, still in flight. Null for a kind without a pool.
  GameObject* BulletMake(int32_t index);
  // A clone of enemy template index with its health bar; null for a number without a template.
  GameObject* EnemySpawn(int32_t index);
  // The template number of the next enemy of a wave, by the stage's roster.
  int32_t SelectEnemy();
  void EnemyBulletSpawnManage(int32_t Enemynum);
  void ObstacleSpawn();
  void ObstacleRandPos();
  void ObstacleOnOff(bool isOn);

  // Kills, hits, keys and the boss.
  void EnemyOneDead(GameObject* oneEnemy);
  void EnemyGetHit(GameObject* oneEnemy);
  void GetKeyEffect(GameObject* _obj);
  // One more landed hero hit; the combo lives while hits land less than ComboTimer scaled seconds apart.
  void UIComboTexting();
  void UIComboInit();
  void BossAppearWarn();
  void BossAppearWarnOff();
  void BossSpawn(int32_t bossindex);
  // The boss's death: pays the stage and plays the victory; a second report changes nothing.
  void BossWin();
  // From the boss's death on, the battle is won: nothing may still hurt the hero into a defeat.
  bool IsBossWon() const { return isBossWon; }
  Routine BossWinCor();

  // The roulette: four different buffs on the wheel, one spin per small stage, for a key or an advert.
  void BuffPanelOn();
  void BuffButtonOnOff();
  void RollBuff();
  void RollADBuff();
  // The advert's reward spins; its close (after a reward too) gives the buttons back 3 s later.
  void ADBuffGet();
  void ADBuffCancel();
  // Grants buff kind index; any other number grants nothing.
  void GetBuff(int32_t index);

  // The reward boxes after a boss: nine shares of the stage money, three taps (or all nine for an advert).
  void MakeBoxMoneyRand();
  // Opens box index (0 to 8); taps after the third open box are ignored.
  void BoxClick(int32_t index);
  void OpenAllBox();
  void OpenBoxEffect(int32_t index);
  void BoxOpenAD();
  void ADBoxGet();
  void ADBoxFail();
  void BoxOpen();
  // The win panel: three stars, the stage money and its triple by advert.
  void WinpanelFunc();
  // Closing the win panel; also the last step of a wave clear.
  void ClickNextStage();
  void ClickNextStageAD();
  void StageMoneyADGet();
  void StageMoneyADFail();

  // Defeat: one revive per battle for an advert, then the defeat card and the way back to the lobby.
  void RevivePanelOn();
  void ReviveBtnClick();
  void ReviveGetReward();
  void ReviveFail();
  void ReviveNoBtnClick();
  void PlayerDeadEffectOff();
  void LosePanel();
  void ClickLose();
  void ClickLoseAD();
  void GetLoseADReward();
  void ClickLoseADFail();
  void SetLose();
  void Lose();
  // Leaves the battle for the lobby behind a black fade; control is the one pressed, made non-interactable.
  void GoBacktoLobby(Button* control = nullptr);

  // The frame-rate meter and the quality switch it drives.
  void FrameCheck();
  Routine FrameCheckCor();
  void AmplifyOptimuze();

 private:
  PlayerMove* Hero() const;
  CameraMove* CameraRig() const;
  Image* StartPanelImage() const;
  // "STAGE n", "n-m" and the level on the start panel.
  void RefreshStageCaptions();
  // The marker of the small stage being offered breathes until the stage is cleared.
  void PulseStageImage(int index, float delay);
  void SetOutline(bool on);
  void SetPlayerMoveOn(bool on);
  void SetPlayerCollider(bool on);
  void HideBuffButtons();
  void ShrinkBuffButtons();
  // Turns the wheel onto a random slot, grants it and, once the slot's punch of that size and length ends,
  // leaves the panel for the small stage.
  void SpinBuffWheel(float punch, float punchDuration);
  Routine ADBuffCancelCor();
  // Tells the player which buff slot w won.
  void ShowBuffWon(int w);
  // The box panel that follows a boss victory: closed boxes shaking, their shares dealt, the panel popping in.
  void BoxPanelOn();
  // A box's picture opens and its amount rises from it into the purse.
  void BoxReveal(int32_t index);
  static void SetInteractable(std::initializer_list<Button*> buttons, bool interactable);
  void SetBoxPanelButtons(bool interactable);
  void SetWinButtons(bool interactable);
  void SetReviveButtons(bool interactable);
  void SetLoseButtons(bool interactable);
  // A failed or closed advert gives its panel's buttons back after 3 s.
  Routine ButtonsBackCor(void (GameManager::*restore)(bool), bool realTime);
  // Shrinks the win panel and the stage banner, then goes on to the next small stage or to the lobby.
  void LeaveWinPanel();
  void ShrinkLosePaperThenLeave();
  // Starts the lobby's background load and lets it in once the screen is black.
  void FadeToLobby(bool realTime);
  // The enemies' walkable floor, from the arena's walls and blocks in their current layout and the traps.
  void RebuildNavMesh();

  // The boss's death has been paid for and its victory started.
  bool isBossWon = false;
  // This start panel's wheel has spun: a late advert close must not give its buttons back.
  bool isBuffRolled = false;
  // The battle is on its way to the lobby: a second request must not start another load.
  bool isLeaving = false;
};

// A cleared wave: the hero's health is kept, the start panel of the next small stage slides in, and the next
// wave (or the boss) is set up behind it.
#include "audio/BgmManager.h"
#include "battle/GameManager.h"
#include "battle/MapObstacle.h"
#include "battle/UIManager.h"
#include "host/physics/Rigidbody.h"
#include "host/render/Camera.h"
#include "host/render/RenderTweens.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/time/Random.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiTweens.h"
#include "player/PlayerMove.h"
#include "progress/DataManager.h"

namespace {
constexpr Vector3 kWaveStand{0, 1, 0};
constexpr Vector3 kBossStand{0, 1, -10};

MapObstacle* LayoutsOf(GameObject* arena) { return arena ? arena->GetComponent<MapObstacle>() : nullptr; }
}  // namespace

// GotoNextStage, SetWin and Win start the same coroutine that EnemyOneDead starts by itself at the
// last kill. A cleared wave must go through just one of them, as each run carries on to its own
// ClickNextStage.
void GameManager::GotoNextStage() { StartCoroutine(GoToNextStageCor()); }

void GameManager::SetWin() { StartCoroutine(GoToNextStageCor()); }

void GameManager::Win() { StartCoroutine(GoToNextStageCor()); }

Routine GameManager::GoToNextStageCor() {
  PlayerMove* hero = Hero();
  // Taken before EndInit touches the hero; NextStageReady writes it back to CurHP once the start
  // panel has faded.
  if (hero) DataManager::instance->LastCurHP = hero->CurHP;
  // The collider stays off through the whole transition and comes back at the end of
  // ClickNextStageCor.
  SetPlayerCollider(false);
  ObstacleOnOff(false);
  co_await WaitForSeconds{1};

  // Switched off here so that switching it on at the end of the zoom starts it anew.
  if (CelebrateEffect) CelebrateEffect->SetActive(false);
  if (_camera)
    FieldOfViewTo(_camera, 20, 0.5f).OnComplete([this] {
      if (CelebrateEffect) CelebrateEffect->SetActive(true);
    });
  SetOutline(false);
  if (hero) {
    hero->ChangeAnimator(5);
    hero->SetEnabled(false);
    hero->EndInit();
  }
  if (Player) {
    Player->transform.SetRotation(Math::Euler(0, 90, 0));
    if (Rigidbody* body = Player->GetComponent<Rigidbody>()) body->velocity = Vector3(0);
  }
  if (UIManager::instance && UIManager::instance->JoystickBack) UIManager::instance->JoystickBack->SetActive(false);
  if (StartPanel) StartPanel->SetActive(true);
  // StageSmallIndex still names the wave just cleared, since ClickNextStageCor raises it later. A
  // value of 2 here therefore means the boss is next, the same case that is tested as > 2 after
  // the increase.
  if (StageSmallIndex > 1) {
    if (Image* dimmer = StartPanelImage()) FadeTo(dimmer, 0.9f, 0.2f);
    BossAppearWarn();
  }
  co_await WaitForSeconds{2};

  // The next stage is set up from this fade's completion, so without the image the sequence ends
  // here.
  Image* dimmer = StartPanelImage();
  if (!dimmer) co_return;
  FadeTo(dimmer, 0.8f, 0.5f).OnComplete([this] {
    MapObstacle* layouts = LayoutsOf(mapObj);
    if (StageSmallIndex < 2) {
      // The upper bound is left out of the draw: five layouts give an index from 0 to 4.
      if (layouts) layouts->MakeObstacle(Random::Range(0, static_cast<int>(layouts->lv_Obstalce.size())));
    } else {
      BossAppearWarnOff();
      // The boss fights in the open arena.
      if (layouts) layouts->MapObstacleOff();
    }
    ClickNextStage();
  });
}

Routine GameManager::ClickNextStageCor() {
  // Raised before the captions, the card and the boss tests below, which all read the new number:
  // clearing wave 2 makes it 3, the boss stage.
  StageSmallIndex += 1;
  RefreshStageCaptions();
  if (Paper) {
    Paper->transform.localScale = Vector3(1);
    RectTransform* card = Paper->GetComponent<RectTransform>();
    card->SetAnchoredPosition(Vector2(2000, card->anchoredPosition().y));
    AnchorPosXTo(card, 0, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
      // Zero-based index of the stage just finished: after the first clear StageSmallIndex is 1
      // and the tick at index 0 appears.
      const int cleared = StageSmallIndex - 1;
      if (cleared < static_cast<int>(StageCompleteImage.size())) {
        GameObject* tick = StageCompleteImage[cleared];
        tick->transform.localScale = Vector3(10);
        Graphic* picture = tick->GetComponent<Graphic>();
        if (picture) picture->color = Color(1, 1, 1, 0);
        tick->SetActive(true);
        ScaleTo(&tick->transform, 1, 0.5f);
        if (picture) ColorTo(picture, Color::White(), 0.5f);
      }
      // A quarter of the line per stage, with one quarter as the base: stage 1 fills it to 0.5,
      // stage 2 to 0.75 and the boss stage to 1.
      if (StageLine) FillAmountTo(StageLine, StageSmallIndex * 0.25f + 0.25f, 1).SetDelay(1);
      if (cleared < static_cast<int>(StageImage.size()) && StageImage[cleared]) {
        // Rewound before the kill, so the icon returns to its starting pose instead of freezing
        // halfway through a pulse.
        Tweens::Rewind(StageImage[cleared]->transform);
        Tweens::Kill(StageImage[cleared]->transform);
      }
      PulseStageImage(StageSmallIndex, 2);
    });
  }
  BuffPanelOn();
  if (StageSmallIndex > 2) {
    IsBoss = true;
    HideBuffButtons();
    if (BossImage) BossImage->SetActive(true);
  }
  co_await WaitForSeconds{1};
  if (StageSmallIndex > 2) {
    BuffButtonOnOff();
    co_await WaitForSeconds{2};
  }
  // Reached 1 s after the card starts to slide in for a wave, and 3 s after for the boss.
  SetPlayerCollider(true);
}

void GameManager::NextStageReady() {
  // Read after ClickNextStageCor has raised the index, and copied into the fade's callback so that
  // both halves of the setup agree on the case.
  const bool boss = StageSmallIndex > 2;
  if (Player) {
    Player->transform.SetPosition(boss ? kBossStand : kWaveStand);
    if (boss) Player->transform.SetRotation(Math::Euler(0, -90, 0));
  }
  if (boss) {
    // Stages beyond the number of bosses wrap round: with four templates, StageIndex 6 brings boss
    // 2. The empty check also keeps the remainder from dividing by zero.
    if (!BossTemplate.empty()) BossSpawn(DataManager::instance->StageIndex % static_cast<int>(BossTemplate.size()));
    if (BgmManager::instance) BgmManager::instance->Play(kBossTrack);
    if (BossWarning)
      ScaleTo(&BossWarning->transform, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] {
        BossWarning->SetActive(false);
      });
  }
  if (Paper) ScaleTo(&Paper->transform, 0, 0.2f).SetUpdate(true);
  // The hero, the obstacles, the wave and the count-in all wait for this fade to complete, so they
  // are set up only once the panel has cleared.
  if (Image* dimmer = StartPanelImage())
    FadeTo(dimmer, 0, 0.5f).SetUpdate(true).OnComplete([this, boss] {
      SetOutline(true);
      SetPlayerMoveOn(true);
      if (PlayerMove* hero = Hero()) {
        hero->ChangeAnimator(0);
        // Restored before the bar is redrawn, or the bar would show the health from before the
        // restore.
        hero->CurHP = DataManager::instance->LastCurHP;
        hero->ChangeHPBarImage();
      }
      if (StartPanel) StartPanel->SetActive(false);
      ObstacleOnOff(true);
      ObstacleRandPos();
      // Rebuilt after the obstacles are on and placed, so that the mesh fits where they stand when
      // the wave is set up.
      RebuildNavMesh();
      if (!boss) {
        // Counts waves and not the boss, which BossSpawn has created above; the raised number
        // selects the wave.
        _enemyNum += 1;
        EnemyBulletSpawnManage(_enemyNum);
      }
      // Comes last because it freezes the game: what was set up above stands still until the
      // captions, and a tutorial panel if shown, are done.
      StartCoroutine(TimeBackCor());
    });
  if (_camera) {
    RotateTo(_camera->transform, Vector3(45, 0, 0), 0.2f);
    FieldOfViewTo(_camera, 30, 0.5f);
  }
}

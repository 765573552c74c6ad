// The ready-and-go count-in of every small stage: the game stands frozen while its captions run on real time.
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "camera/CameraMove.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiTweens.h"
#include "progress/DataManager.h"

namespace {
// Compared with the smoothed fps once as each count-in starts: a reading of 40 turns the camera's
// ambient occlusion off, and AmplifyOptimuze has no way to turn it back on.
constexpr float kLowFrameRate = 45;
constexpr Vector2 kJoystickRest{0, 450};
constexpr Color kJoystickIdle{1, 1, 1, 0.3f};
constexpr Color kClear{1, 1, 1, 0};

// The result is used unchecked, so each caption rect passed in must be set and carry a Graphic.
Graphic* PictureOf(RectTransform* rect) { return rect->GetComponent<Graphic>(); }

void SetActive(GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Undoes what a cleared wave did to the stick: GoToNextStageCor hides JoystickBack, so it is
// recentred, dimmed and switched on again before the hero can move.
void JoystickAtRest() {
  UIManager* hud = UIManager::instance;
  if (!hud || !hud->JoystickBack || !hud->Joystick) return;
  hud->JoystickBack->GetComponent<RectTransform>()->SetAnchoredPosition(kJoystickRest);
  hud->Joystick->transform.localPosition = Vector3(0);
  for (GameObject* part : {hud->JoystickBack, hud->Joystick})
    if (Image* image = part->GetComponent<Image>()) image->color = kJoystickIdle;
  hud->JoystickBack->SetActive(true);
}
}  // namespace

void GameManager::GameStartTimeBack() { StartCoroutine(TimeBackCor()); }

Routine GameManager::TimeBackCor() {
  JoystickAtRest();
  if (fps < kLowFrameRate) AmplifyOptimuze();
  // From here scaled tweens and waits stand still, which is why the captions use SetUpdate(true)
  // and the pauses WaitForSecondsRealtime.
  Time::SetTimeScale(0);
  if (CameraMove* rig = CameraRig()) rig->CameraOriView();
  SetOutline(true);
  SetPlayerMoveOn(true);

  SetActive(ReadyFightBack, true);
  const float from[2] = {-1000, 1000};
  for (int i = 0; i < 2; ++i) {
    RectTransform* half = ReadyTxt[i];
    // The previous count-in left both halves faded to alpha 0 and the second one white, so the
    // colour is set afresh each time.
    PictureOf(half)->color = ReadytxtColor;
    half->SetAnchoredPosition(Vector2(from[i], half->anchoredPosition().y));
    half->gameObject->SetActive(true);
    Tween slide = AnchorPosXTo(half, 0, 1).SetUpdate(true);
    // Both halves arrive together, so just the second carries the follow-up; on both, the effect
    // and the punches would start twice.
    if (i == 1)
      slide.OnComplete([this] {
        SetActive(ReadyEffect, true);
        PictureOf(ReadyTxt[1])->color = Color::White();
        AnchorPosTo(ReadyTxt[1], Vector2(-15, 15), 0.3f).SetUpdate(true).OnComplete([this] {
          for (RectTransform* h : ReadyTxt) PunchScale(h->transform, Vector3(0.2f), 0.2f, 10, 1).SetUpdate(true);
        });
      });
  }
  // Covers the 1 s slide, the 0.3 s nudge and the 0.2 s punch, 1.5 s in all, and leaves the
  // caption readable for another half second.
  co_await WaitForSecondsRealtime{2};

  for (RectTransform* half : ReadyTxt) FadeTo(PictureOf(half), 0, 0.5f).SetUpdate(true);
  // From the boss small stage on, the go caption is the boss one.
  if (StageSmallIndex > 2) Gotxt = bossFightTxt;
  // Starts at ten times its size and fully clear, then shrinks and fades in over the same half
  // second, so the huge caption never pops into view.
  Gotxt->transform->localScale = Vector3(10);
  PictureOf(Gotxt)->color = kClear;
  Gotxt->gameObject->SetActive(true);
  ScaleTo(Gotxt->transform, 1, 0.5f).SetUpdate(true).OnComplete([this] { SetActive(GoEffect, true); });
  ColorTo(PictureOf(Gotxt), Color::White(), 0.5f).SetUpdate(true).OnComplete([this] {
    PunchScale(Gotxt->transform, Vector3(0.4f), 0.2f, 10, 1);
  });
  co_await WaitForSecondsRealtime{1};

  FadeTo(PictureOf(Gotxt), 0, 0.5f).SetUpdate(true);
  co_await WaitForSecondsRealtime{0.5f};

  for (RectTransform* half : ReadyTxt) half->gameObject->SetActive(false);
  Gotxt->gameObject->SetActive(false);
  SetActive(ReadyEffect, false);
  SetActive(GoEffect, false);
  SetActive(ReadyFightBack, false);
  DataManager& data = *DataManager::instance;
  // The count rises and is saved when the panel is shown, so it appears at counts 0, 1 and 2 and
  // then no more. While it is up the time scale stays 0, and TutoClick is what releases the game.
  if (data.TutoCount < 3 && tutorialPanel) {
    tutorialPanel->transform.localScale = Vector3(1);
    tutorialPanel->SetActive(true);
    if (Image* image = tutorialPanel->GetComponent<Image>()) image->raycastTarget = true;
    data.TutoCount++;
    data.SaveTuto();
  } else {
    Time::SetTimeScale(1);
  }
}

void GameManager::TutoClick() {
  if (!tutorialPanel) return;
  // Taps stop reaching the panel's image before the shrink begins, so a second tap cannot start
  // another one. The shrink needs real time, because the game is still frozen until it completes.
  if (Image* image = tutorialPanel->GetComponent<Image>()) image->raycastTarget = false;
  ScaleTo(&tutorialPanel->transform, 0, 0.2f).SetEase(Ease::InBack).SetUpdate(true).OnComplete([this] {
    Time::SetTimeScale(1);
    tutorialPanel->SetActive(false);
  });
}

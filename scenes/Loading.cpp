/*
 * Chains three coroutines: LoadCor hides the UI and lifts the overlay, WarfCor sinks the figure,
 * and the end of that starts FadeToGameCor, which lets the scene preloaded in Start activate. With
 * Player set, the sinking ends about 0.3 + 0.5 + 1 = 1.8 s in; the fade adds a third of a second
 * and the black hold 0.5 s.
 */
#include "scenes/Loading.h"

#include "audio/BgmManager.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"
#include "host/tweens/TransformTweens.h"
#include "host/tweens/Tween.h"
#include "host/ui/Image.h"

void Loading::Start() {
  oper = SceneManager::LoadSceneAsync("Game");
  oper->allowSceneActivation = false;
}

void Loading::LoadStart() {
  _color = Color(0, 0, 0, 0);
  if (blackPanel) _color1 = blackPanel->color;
  StartCoroutine(LoadCor());
}

void Loading::LoadingToGame() { StartCoroutine(FadeToGameCor()); }

Routine Loading::LoadCor() {
  if (BgmManager::instance) BgmManager::instance->FadeOutMusic();
  co_await NextFrame{};
  if (UI) UI->SetActive(false);
  if (_ani) _ani->SetInteger("animation", 0);
  StartCoroutine(WarfCor());
  // The lobby's dark overlay lifts while the figure sinks.
  while (_color1.a > 0) {
    _color1.a -= 3 * Time::deltaTime();
    if (blackPanel) blackPanel->color = _color1;
    co_await NextFrame{};
  }
}

Routine Loading::WarfCor() {
  if (WarfEffect) WarfEffect->SetActive(true);
  co_await WaitForSeconds{0.3f};
  if (_ani) _ani->SetInteger("animation", 4);
  // A second burst of the warp as the figure goes down.
  if (WarfEffect) {
    WarfEffect->SetActive(false);
    WarfEffect->SetActive(true);
  }
  // Without a figure there is no tween whose end could start the fade, so it is started directly.
  if (!Player) {
    LoadingToGame();
    co_return;
  }
  MoveYTo(&Player->transform, -6, 1).SetDelay(0.5f).OnComplete([this] { LoadingToGame(); });
}

Routine Loading::FadeToGameCor() {
  // Alpha rises by 3 a second whatever the frame rate: at 60 frames a second, about 20 steps of
  // 0.05.
  while (_color.a < 1) {
    _color.a += 3 * Time::deltaTime();
    if (panel) panel->color = _color;
    co_await NextFrame{};
  }
  co_await WaitForSeconds{0.5f};
  // Nothing started in the lobby may run on into the battle.
  Tweens::KillAll();
  if (oper) oper->allowSceneActivation = true;
}

#pragma once
// A battle whose advert facade is answered by the test, with the lobby to return to.
#include <functional>
#include <string>

#include "content/lobby/LobbyScene.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"
#include "monetisation/AdsManager.h"
#include "tests/battle/BattleWorld.h"
#include "tests/battle/TestAdNetwork.h"

// How a rewarded advert turns out: shown and paid, shown and closed before the end, shown but failed on
// screen, or never shown because none was ready.
enum class AdOutcome { Pay, CloseEarly, FailToDisplay, NotReady };

inline const char* AdOutcomeName(AdOutcome o) {
  switch (o) {
    case AdOutcome::Pay: return "Pay";
    case AdOutcome::CloseEarly: return "CloseEarly";
    case AdOutcome::FailToDisplay: return "FailToDisplay";
    case AdOutcome::NotReady: return "NotReady";
  }
  return "?";
}

class AdvertWorld {
 public:
  explicit AdvertWorld(SavedProgress progress = {}) : b(progress) {
    b.world().RegisterScene(kLobbySceneName, BuildLobbyScene);
    AdsManager::instance->SetNetwork(&ads);
  }

  // The advert's outcome is chosen before its button is pressed: a network that is not ready answers at once.
  void Prepare(AdOutcome o) { ads.ready = o != AdOutcome::NotReady; }
  // Plays out the advert that the button press put on screen.
  void Answer(AdOutcome o) {
    switch (o) {
      case AdOutcome::Pay: ads.Pay(); break;
      case AdOutcome::CloseEarly: ads.CloseEarly(); break;
      case AdOutcome::FailToDisplay: ads.FailToDisplay(); break;
      case AdOutcome::NotReady: break;
    }
  }

  void RealSeconds(float seconds) {
    const float from = Time::realtimeSinceStartup();
    b.RunFor(seconds + 1, [&] { return Time::realtimeSinceStartup() - from >= seconds - 1e-4f; });
  }
  bool InLobby() const { return SceneManager::ActiveSceneName() == kLobbySceneName; }
  bool WaitForLobby(float seconds) {
    return b.RunFor(seconds, [this] { return InLobby(); });
  }

  // Declared first: the facade lets go of it when the world closes.
  TestAdNetwork ads;
  BattleWorld b;
};

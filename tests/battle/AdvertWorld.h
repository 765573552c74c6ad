#pragma once
// A battle whose advert facade is answered by the test, with the lobby to return to. The adverts come from a
// network the test answers by hand, or, with SLASHBOUND_TEST_ADVERTS=simulated (a second run of the advert
// suites), from the desktop's simulated network, played out on its card as a player would.
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "content/lobby/LobbyScene.h"
#include "host/ads/AdCard.h"
#include "host/ads/SimulatedAdNetwork.h"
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
inline void PrintTo(AdOutcome o, std::ostream* os) { *os << AdOutcomeName(o); }

inline bool SimulatedAdvertsRun() {
  const char* run = std::getenv("SLASHBOUND_TEST_ADVERTS");
  return run && std::string(run) == "simulated";
}

// Offers the platform's network for as long as it lives (none: null).
struct PlatformNetwork {
  explicit PlatformNetwork(AdNetwork* network) { AdNetwork::SetPlatform(network); }
  ~PlatformNetwork() { AdNetwork::SetPlatform(nullptr); }
};

inline AdSettings QuickAdverts() {
  AdSettings s;
  s.loadDelay = 0.1f;
  s.countdown = 1;
  return s;
}

class AdvertWorld {
 public:
  explicit AdvertWorld(SavedProgress progress = {})
      : simulated(SimulatedAdvertsRun()), platform(simulated ? &sim : nullptr), b(progress) {
    b.world().RegisterScene(kLobbySceneName, BuildLobbyScene);
    if (!simulated) AdsManager::instance->SetNetwork(&ads);
  }

  // The advert's outcome is chosen before its button is pressed: a network that is not ready answers at once.
  void Prepare(AdOutcome o) {
    ads.ready = o != AdOutcome::NotReady;
    sim.settings.failDisplay = o == AdOutcome::FailToDisplay;
  }
  // Plays out the advert that the button press put on screen.
  void Answer(AdOutcome o) {
    if (simulated) {
      if (o == AdOutcome::Pay) RealSeconds(sim.settings.countdown + SimulatedAdNetwork::kLinger + 0.1f);
      if (o == AdOutcome::CloseEarly && sim.card()) b.Tap(sim.card()->closeButton());
      return;
    }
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

  const bool simulated;
  // Declared before the battle: the facade lets go of them when the world closes.
  TestAdNetwork ads;
  SimulatedAdNetwork sim{QuickAdverts()};
  PlatformNetwork platform;
  BattleWorld b;
};

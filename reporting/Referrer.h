#pragma once
// The install source. The game never searches for one: it is ready at once, and a network number stored under
// "PREF_REFERRER" by someone else is reported with the record.
#include <functional>
#include <optional>
#include <string>

namespace Vellora {
enum class Network {
  Facebook = 1,
  Google,
  Unity,
  AppLovin,
  IronSource,
  Vungle,
  AdColony,
  Chartboost,
  Tapjoy,
  Pangle,
  Mintegral,
  InMobi,
  Liftoff
};

class Referrer {
 public:
  bool isReferrerReady = false;
  std::function<void()> onReferrerReady;
  std::string ReferrerContent;
  const std::string referrer = "PREF_REFERRER";
  float findReferTimeOut = 30;

  explicit Referrer(std::function<void()> ready) : onReferrerReady(std::move(ready)) {}

  bool IsReferrerReady() const { return isReferrerReady; }
  std::optional<int> Network() const;
  void Network(int network);
  void initialize();
  bool AlreadyHasReferrer() const;
  void CompleteFind();
};
}  // namespace Vellora

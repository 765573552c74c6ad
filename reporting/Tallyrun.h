#pragma once
// The publisher's reporting library: once per UTC day, the first time the game starts that day, one access
// record goes to the publisher's endpoint. It also owns the custom user identifier that the advert facade hands
// to the mediation. It may be initialised twice (the advert facade can ask for the identifier before the first
// scene); the later set of workers replaces the earlier, and however the answers of either set arrive, at most
// one record is in flight and at most one succeeds a UTC day.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "reporting/Accessor.h"
#include "reporting/Identifier.h"
#include "reporting/Referrer.h"

namespace Vellora {
class Tallyrun {
 public:
  static inline std::shared_ptr<Identifier> identifier;
  static inline std::shared_ptr<Referrer> referrer;
  static inline std::shared_ptr<Accessor> accessor;

  // The wall clock the UTC day is read from; tests put theirs in. Null is the engine's.
  static inline std::function<std::chrono::system_clock::time_point()> clock;
  static std::chrono::system_clock::time_point Now();

  static std::string CustomUserID();
  static void AfterSceneLoad();
  static void initialize();
  static void OnIdentifierReady();
  static void OnReferrerReady();
  static void TryToSetAccessReady();
  static bool IsReadyToAccess();
  static void OnAccessReady();

  // The record's attempts are over for this start (sent, given up or switched off).
  static void AccessEnded();
  // Forgets everything of this run, as a new start of the game would (tests).
  static void Reset();

 private:
  static inline bool initialized_ = false;
  // One record's attempts at a time, and one series a start.
  static inline bool inFlight_ = false;
  static inline bool triedThisStart_ = false;
};
}  // namespace Vellora

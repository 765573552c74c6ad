/*
 * Creates three workers, waits until the identifier and the referrer both report ready, whichever
 * comes last, and then lets the accessor post. The state is static, so a second initialize swaps
 * the workers but leaves the flags that limit a start to one series.
 */
#include "reporting/Tallyrun.h"

#include "host/log/Log.h"
#include "host/time/WallClock.h"

namespace Vellora {
std::chrono::system_clock::time_point Tallyrun::Now() { return clock ? clock() : WallClock::Now(); }

std::string Tallyrun::CustomUserID() {
  if (!initialized_) initialize();
  return identifier->CustomUser();
}

void Tallyrun::AfterSceneLoad() { initialize(); }

void Tallyrun::initialize() {
  Log::Line("[TALLYRUN] INIT");
  initialized_ = true;
  identifier = std::make_shared<Identifier>(OnIdentifierReady);
  referrer = std::make_shared<Referrer>(OnReferrerReady);
  accessor = std::make_shared<Accessor>();
  // All three workers exist before either starts, so a ready callback fired from inside initialize
  // meets no null accessor.
  identifier->initialize();
  referrer->initialize();
}

void Tallyrun::OnIdentifierReady() { TryToSetAccessReady(); }

void Tallyrun::OnReferrerReady() { TryToSetAccessReady(); }

void Tallyrun::TryToSetAccessReady() {
  if (IsReadyToAccess()) OnAccessReady();
}

bool Tallyrun::IsReadyToAccess() {
  return identifier && referrer && accessor && identifier->IsIdentifierReady() && referrer->IsReferrerReady();
}

void Tallyrun::OnAccessReady() {
  // An earlier set's record may still be on its way (or have been sent): a second one would count the day
  // twice.
  if (inFlight_ || triedThisStart_) return;
  // Returning here leaves both flags clear, so a later ready callback asks again.
  if (accessor->DidAccessToday()) return;
  inFlight_ = triedThisStart_ = true;
  accessor->CreateFormAndPost();
}

void Tallyrun::AccessEnded() { inFlight_ = false; }

void Tallyrun::Reset() {
  identifier.reset();
  referrer.reset();
  accessor.reset();
  initialized_ = inFlight_ = triedThisStart_ = false;
}
}  // namespace Vellora

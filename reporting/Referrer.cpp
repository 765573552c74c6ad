/*
 * Keeps the network number in the preferences and signals readiness from within initialize, so the
 * ready callback runs before that call returns.
 */
#include "reporting/Referrer.h"

#include "host/storage/SaveStore.h"

namespace Vellora {
// A missing key gives nullopt, which keeps a stored 0 distinct from nothing stored.
std::optional<int> Referrer::Network() const {
  StoreTable& preferences = SaveStore::Default().Preferences();
  if (!preferences.HasKey(referrer)) return std::nullopt;
  return preferences.GetInt(referrer);
}

void Referrer::Network(int network) { SaveStore::Default().Preferences().SetInt(referrer, network); }

void Referrer::initialize() { CompleteFind(); }

bool Referrer::AlreadyHasReferrer() const { return Network().has_value(); }

void Referrer::CompleteFind() {
  isReferrerReady = true;
  if (onReferrerReady) onReferrerReady();
}
}  // namespace Vellora

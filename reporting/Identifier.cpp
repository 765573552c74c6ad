/*
 * Answers from device calls, the preferences table and the advertising identifier held in memory.
 * initialize asks for that last one, and both an answer and a refused request pass through
 * RequestAdvertisingIDCallback, which stores the result and signals readiness.
 */
#include "reporting/Identifier.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>

#include "host/device/Device.h"
#include "host/storage/SaveStore.h"
#include "reporting/Tallyrun.h"

namespace Vellora {
std::string Identifier::ForVendor() { return Device::UniqueIdentifier(); }

// The second of creation is mixed in, so the value cannot be worked out again from the device
// alone; the stored text is what keeps it the same from run to run.
std::string Identifier::CustomUser() const {
  StoreTable& preferences = SaveStore::Default().Preferences();
  if (!preferences.HasKey(Idcu)) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Tallyrun::Now().time_since_epoch()).count();
    preferences.SetString(Idcu, HashMd5(ForVendor() + std::to_string(seconds)));
  }
  return preferences.GetString(Idcu);
}

bool Identifier::TrackingEnabled() const { return SaveStore::Default().Preferences().GetInt(trackingEnabled, 1) == 1; }

void Identifier::TrackingEnabled(bool enabled) {
  SaveStore::Default().Preferences().SetInt(trackingEnabled, enabled ? 1 : 0);
}

std::string Identifier::HashMd5(const std::string& strToEncrypt) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest gives an empty string, as the loop then has no bytes to write.
  if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) length = 0;
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    char pair[3];
    // Padding to two digits keeps the length fixed: byte 10 becomes "0a", not "a".
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

void Identifier::initialize() {
  // The answer may come later, or never; the library judges readiness on whichever set is current then.
  const bool asked = Device::RequestAdvertisingIdentifier(
      [self = weak_from_this()](const std::string& id, bool tracking, const std::string& error) {
        // A set replaced meanwhile is gone, and its answer with it.
        if (auto identifier = self.lock()) identifier->RequestAdvertisingIDCallback(id, tracking, error);
      });
  // With no request under way no answer would come, so an empty one without tracking is given
  // here, and readiness is signalled before initialize returns.
  if (!asked) RequestAdvertisingIDCallback("", false, "");
}

void Identifier::RequestAdvertisingIDCallback(const std::string& advertisingId, bool tracking,
                                              const std::string& /*errorMsg*/) {
  forAdvertising = advertisingId;
  TrackingEnabled(tracking);
  isIdentifierReady = true;
  // Comes last, because the listener may build the record at once and reads the identifier and
  // tracking choice set above.
  if (onIdentifierReady) onIdentifierReady();
}
}  // namespace Vellora

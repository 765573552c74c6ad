#pragma once
// The identifiers of the access record: the device's, the advertising one (when the platform has it and the
// player allows tracking) and the game's own custom user identifier, made once from the device's.
#include <functional>
#include <memory>
#include <string>

namespace Vellora {
class Identifier : public std::enable_shared_from_this<Identifier> {
 public:
  bool isIdentifierReady = false;
  std::function<void()> onIdentifierReady;
  std::string forAdvertising;
  const std::string Idcu = "PREF_IDCU";
  const std::string trackingEnabled = "PREF_TRACKING_ENABLED";

  explicit Identifier(std::function<void()> ready) : onIdentifierReady(std::move(ready)) {}

  bool IsIdentifierReady() const { return isIdentifierReady; }
  static std::string ForVendor();
  const std::string& ForAdvertising() const { return forAdvertising; }
  std::string CustomUser() const;
  bool TrackingEnabled() const;
  void TrackingEnabled(bool enabled);
  // The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
  static std::string HashMd5(const std::string& strToEncrypt);
  void initialize();
  void RequestAdvertisingIDCallback(const std::string& advertisingId, bool trackingEnabled,
                                    const std::string& errorMsg);
};
}  // namespace Vellora

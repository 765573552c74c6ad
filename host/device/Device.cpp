/*
 * Answers questions about the device from the build target, the locale variables and the saved
 * preferences. The platform and the advertising request each have a process-wide override that is
 * consulted first; clearing it restores the built-in answer.
 */
#include "host/device/Device.h"

#include <cstdlib>
#include <random>

#include "host/storage/SaveStore.h"

namespace {
std::string platformOverride;
Device::AdvertisingRequest advertisingOverride;

std::string RandomHex(int digits) {
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < digits; ++i) out += kHex[source() % 16];
  return out;
}
}  // namespace

namespace Device {
std::string Platform() {
  if (!platformOverride.empty()) return platformOverride;
#if defined(__ANDROID__)
  return "android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return "ios";
#else
  return "unknown";
#endif
}

void SetPlatform(const std::string& platform) { platformOverride = platform; }

std::string RegionCode() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and a locale without a region, such as "C", passes the
    // question to the next variable.
    if (!value || !*value) continue;
    // language_REGION.encoding@modifier
    const std::string locale = value;
    const auto underscore = locale.find('_');
    if (underscore == std::string::npos) continue;
    // In "en_US.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 takes two characters.
    // Without a suffix the length is huge and substr stops at the end.
    const std::string region = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    if (region.size() == 2) return region;
  }
  return "ZZ";
}

std::string UniqueIdentifier() {
  StoreTable& preferences = SaveStore::Default().Preferences();
  constexpr const char* kKey = "DEVICE_ID";
  // Written only when the key is missing, so later calls read back the same 32 digits.
  if (!preferences.HasKey(kKey)) preferences.SetString(kKey, RandomHex(32));
  return preferences.GetString(kKey);
}

std::string PackageIdentifier() { return "com.slashbound.game"; }

bool RequestAdvertisingIdentifier(AdvertisingAnswer answer) {
  if (advertisingOverride) return advertisingOverride(std::move(answer));
  // The answer is dropped uncalled, so callers must act on the false.
  return false;
}

void SetAdvertisingRequest(AdvertisingRequest request) { advertisingOverride = std::move(request); }
}  // namespace Device

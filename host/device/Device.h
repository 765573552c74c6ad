#pragma once
// What the game may ask about the device: its region, a unique identifier, the advertising identifier, the
// app's package identifier and the platform. The desktop has no advertising identifier; tests put their own
// answers in.
#include <functional>
#include <string>

namespace Device {
// "android", "ios" or "unknown" (the desktop).
std::string Platform();
// Tests pretend to be a phone; an empty text goes back to the real platform.
void SetPlatform(const std::string& platform);

// The region (country) code of the locale settings ("US" from LANG=en_US.UTF-8), "ZZ" when none is set.
std::string RegionCode();
// Made once and kept in the preferences.
std::string UniqueIdentifier();
std::string PackageIdentifier();

// The advertising identifier's answer: the identifier, whether tracking is allowed, an error message.
using AdvertisingAnswer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
// Asks for the advertising identifier; false when the platform has none (nothing will answer).
using AdvertisingRequest = std::function<bool(AdvertisingAnswer answer)>;
bool RequestAdvertisingIdentifier(AdvertisingAnswer answer);
// Tests answer in their place; null goes back to the platform's.
void SetAdvertisingRequest(AdvertisingRequest request);
}  // namespace Device

/*
 * Builds the daily form, posts it and handles the answer, with the stored date as its memory
 * between runs. DidAccessToday has to run first, because it sets the isInstall that
 * CreateFormAndPost reads. A failure goes from onWebRequestComplete back to PostAccess with the
 * same form; success, giving up and being switched off each end in Tallyrun::AccessEnded.
 */
#include "reporting/Accessor.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "host/device/Device.h"
#include "host/http/AccessSettings.h"
#include "host/log/Log.h"
#include "host/storage/SaveStore.h"
#include "reporting/Identifier.h"
#include "reporting/Referrer.h"
#include "reporting/Tallyrun.h"

namespace Vellora {
namespace {
constexpr const char* kPath = "/client/access";
constexpr float kRetryWaitSeconds = 1;
// The publisher's endpoint on phones; the desktop posts to a test server on this machine.
constexpr const char* kPhoneUrl = "https://access.vellora.example";
constexpr const char* kDesktopUrl = "http://127.0.0.1:3000";

bool OnPhone() {
  const std::string platform = Device::Platform();
  return platform == "android" || platform == "ios";
}
}  // namespace

Accessor::Accessor() {
  const bool phone = OnPhone();
  // Counts retries, not attempts: one accessor posts up to 11 times on a phone and up to 2 times
  // on the desktop.
  RETRY_THRESHOLD = phone ? 10 : 1;
  const AccessSettings settings = AccessSettings::Load(phone, phone ? kPhoneUrl : kDesktopUrl);
  off_ = settings.off();
  url = off_ ? "" : settings.accessUrl + kPath;
  timeoutSeconds_ = settings.timeoutSeconds;
}

std::string Accessor::CountryCode() { return Device::RegionCode(); }

std::string Accessor::Platform() { return OnPhone() ? Device::Platform() : "unknown"; }

// tm_mon counts from 0 and tm_year from 1900, and nothing is padded: 7 March 2026 gives
// "3/7/2026". DidAccessToday compares this text for equality with the stored one, so a change of
// format would make a day already recorded look new.
std::string Accessor::TodayUtc() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Tallyrun::Now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%d", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900);
  return text;
}

void Accessor::Access() {
  if (!DidAccessToday()) CreateFormAndPost();
}

// A missing key reads as "new", which never equals a date, so a first run counts as an install and
// as not yet recorded today.
bool Accessor::DidAccessToday() {
  const std::string last = SaveStore::Default().Preferences().GetString(lastAccess, "new");
  isInstall = last == "new";
  return last == TodayUtc();
}

void Accessor::CreateFormAndPost() {
  const Identifier* identifier = Tallyrun::identifier.get();
  const Referrer* referrer = Tallyrun::referrer.get();
  form.clear();
  form.emplace_back("cc", CountryCode());
  form.emplace_back("platform", Platform());
  form.emplace_back("package_name", Device::PackageIdentifier());
  form.emplace_back("cuid", Tallyrun::CustomUserID());
  form.emplace_back("idfv", Identifier::ForVendor());
  form.emplace_back("access_type", isInstall ? "install" : "access");
  if (identifier && identifier->TrackingEnabled()) form.emplace_back("idfa", identifier->ForAdvertising());
  // An empty optional never equals a number, so with no stored network both fields are left out.
  if (referrer && referrer->Network() == static_cast<int>(Network::Facebook)) {
    form.emplace_back("network", "facebook");
    form.emplace_back("deeplink_content", referrer->ReferrerContent);
  }
  PostAccess();
}

void Accessor::PostAccess() {
  if (off_) return Tallyrun::AccessEnded();
  // The callback's shared reference keeps this accessor alive until the answer, even if Tallyrun
  // has replaced it meanwhile. The first attempt asks for no delay; retries do.
  HttpClient::Default().Post(
      url, form, timeoutSeconds_,
      [self = shared_from_this()](const HttpResult& result) { self->onWebRequestComplete(result); },
      retryCount > 0 ? kRetryWaitSeconds : 0);
}

void Accessor::onWebRequestComplete(const HttpResult& asyncOp) {
  if (asyncOp.networkError || asyncOp.httpError) {
    if (retryCount < RETRY_THRESHOLD) {
      retryCount += 1;
      Log::Line("[TALLYRUN] ERROR: " + std::to_string(asyncOp.responseCode));
      PostAccess();
      return;
    }
    // Given up until the next start.
    Tallyrun::AccessEnded();
    return;
  }
  Log::Line("[TALLYRUN] SUCCESSFUL: " + std::to_string(asyncOp.responseCode));
  SaveStore::Default().Preferences().SetString(lastAccess, TodayUtc());
  Tallyrun::AccessEnded();
}
}  // namespace Vellora

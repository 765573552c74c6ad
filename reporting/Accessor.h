#pragma once
// The daily access record: one form POST per UTC day, "install" until the first one succeeds and "access"
// after. A failed attempt is tried again a second later, up to RETRY_THRESHOLD times, then left for the next
// start. The record's values never reach the log.
#include <cstdint>
#include <memory>
#include <string>

#include "host/http/HttpClient.h"

namespace Vellora {
class Accessor : public std::enable_shared_from_this<Accessor> {
 public:
  int32_t RETRY_THRESHOLD = 1;
  std::string url;
  const std::string lastAccess = "PREF_LAST_ACCESS_DATE";
  bool isInstall = false;
  int32_t retryCount = 0;
  HttpClient::Form form;

  Accessor();

  static std::string CountryCode();
  static std::string Platform();
  void Access();
  bool DidAccessToday();
  void CreateFormAndPost();
  void PostAccess();
  void onWebRequestComplete(const HttpResult& asyncOp);
  // Today's UTC date as the record's date text ("12/24/2026").
  static std::string TodayUtc();

 private:
  float timeoutSeconds_ = 10;
  bool off_ = false;
};
}  // namespace Vellora

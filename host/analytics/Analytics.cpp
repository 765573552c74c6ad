/*
 * Returns the plugged-in service, or a desktop log built on the first call.
 */
#include "host/analytics/Analytics.h"

#include "host/analytics/JsonlAnalytics.h"

namespace {
Analytics* plugged = nullptr;
}

Analytics& Analytics::Platform() {
  static JsonlAnalytics desktop;
  return plugged ? *plugged : desktop;
}

void Analytics::SetPlatform(Analytics* service) { plugged = service; }

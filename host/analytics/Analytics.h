#pragma once
// The app-events analytics service as the game uses it: initialise once (with a callback for the game being
// hidden and shown again), report app activations, log named events with a value and ordered parameters.
// The desktop's service is JsonlAnalytics; tests and other platforms plug theirs in with SetPlatform.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct AnalyticsParameter {
  std::string key;
  std::variant<int32_t, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class Analytics {
 public:
  virtual ~Analytics() = default;

  // The service plugged in, else the desktop's log in the data folder.
  static Analytics& Platform();
  static void SetPlatform(Analytics* service);

  virtual bool IsInitialized() const = 0;
  // `done` answers whether the service started; `hidden` is told true when the service covers the game and
  // false when it shows it again.
  virtual void Initialize(std::function<void(bool ok)> done, std::function<void(bool hidden)> hidden) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogEvent(const std::string& name, double value, const AnalyticsParameters& parameters) = 0;
};

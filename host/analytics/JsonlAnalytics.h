#pragma once
// The desktop's analytics: every event becomes one JSON line in "analytics.jsonl" in the data folder
// ({"name":..,"value":..,"parameters":{..in the order sent..},"time":"..UTC.."}), written and flushed at once so
// a player or a script reads what the game reported. Activations are lines named "activate_app". A file that
// cannot be written loses the event with one log line; the game goes on.
#include <filesystem>

#include "host/analytics/Analytics.h"

class JsonlAnalytics : public Analytics {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void(bool ok)> done, std::function<void(bool hidden)> hidden) override;
  void ActivateApp() override;
  void LogEvent(const std::string& name, double value, const AnalyticsParameters& parameters) override;

  // The line an event becomes, without its newline.
  static std::string Line(const std::string& name, double value, const AnalyticsParameters& parameters,
                          const std::string& time);
  // The desktop never covers the game, but its callback is kept for a front end that wants to (tests do).
  void SetHidden(bool hidden);

 private:
  bool initialized_ = false;
  bool reportedFailure_ = false;
  std::function<void(bool hidden)> hidden_;
};

/*
 * Implements the analytics interface with empty bodies, so code that logs events can run unchanged
 * when there is nowhere to send them.
 */
#pragma once
#include "services/IAnalyticsService.h"

namespace services {

/// A sink for builds without analytics: always ready, sends nothing.
class DummyAnalyticsService : public IAnalyticsService {
 public:
  using Interfaces = di::Interfaces<IAnalyticsService, IVersionHolder, di::IInitializable>;

  std::string Name() const override { return "Dummy"; }
  std::string Version() const override { return ""; }
  void Initialize() override {}
  // True even before Initialize, so a caller that checks for readiness goes straight on.
  bool IsInitialized() const override { return true; }
  // Events and properties are dropped, not queued for later.
  void LogEvent(std::string_view) override {}
  void LogEvent(std::string_view, const std::vector<std::string>&) override {}
  void LogEvent(std::string_view, const AnalyticsParameters&) override {}
  void SetUserProperty(core::AnalyticsUserPropertyId, std::string_view) override {}
};

}  // namespace services

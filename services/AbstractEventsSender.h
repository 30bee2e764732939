#pragma once
#include <string_view>

#include "di/Container.h"
#include "di/Lifecycle.h"
#include "services/IAnalyticsService.h"

namespace services {

/// Base of the service every analytics event goes through.
class AbstractEventsSender : public di::IInitializable, public di::IDisposable {
 public:
  virtual void Inject(di::Container& c) { _analyticsService = &c.Resolve<IAnalyticsService>(); }
  /// Passes the event unchanged to the analytics sink.
  void LogEvent(std::string_view eventName, const AnalyticsParameters& args) { _analyticsService->LogEvent(eventName, args); }

 protected:
  IAnalyticsService* _analyticsService = nullptr;
};

}  // namespace services

#pragma once
#include <atomic>
#include <memory>

#include "core/IDebugService.h"
#include "di/Container.h"
#include "services/IAnalyticsService.h"

namespace services {

/// The sink over the analytics SDK. Events wait for nothing: until the SDK's start-up check
/// has passed they are dropped; user properties are always forwarded.
class AnalyticsSdkService : public IAnalyticsService {
 public:
  using Interfaces = di::Interfaces<IAnalyticsService, IVersionHolder, di::IInitializable>;

  AnalyticsSdkService();

  void Inject(di::Container& c);
  /// Starts the SDK's dependency check; its answer arrives on the SDK's thread.
  void Initialize() override;

  std::string Name() const override;
  std::string Version() const override { return ""; }

  bool IsInitialized() const override;
  void LogEvent(std::string_view message) override;
  /// Lists of texts are not sent.
  void LogEvent(std::string_view message, const std::vector<std::string>& parameters) override;
  void LogEvent(std::string_view message, const AnalyticsParameters& parameters) override;
  void SetUserProperty(core::AnalyticsUserPropertyId property, std::string_view value) override;

 private:
  // Shared with the check's continuation, which may outlive the service.
  struct CheckState {
    std::atomic<bool> initialized{false};
  };

  core::IDebugService* _debugService = nullptr;
  std::shared_ptr<CheckState> state_;
};

}  // namespace services

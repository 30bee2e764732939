#pragma once
#include <string>
#include <thread>
#include <vector>

#include "engine/Event.h"
#include "services/AbstractDebugModule.h"
#include "services/AnalyticsLogView.h"
#include "services/FiltersSettings.h"
#include "services/OverlaySettings.h"

namespace core {
class IDebugService;
}

namespace services {

/// Every analytics line of the process, filtered by tag, newest first, in the module and in
/// an overlay over the game.
class AnalyticsDebugModule : public AbstractDebugModule {
 public:
  /// Set on the template.
  OverlaySettings _overlaySettings;
  FiltersSettings _filtersSettings;
  engine::Ref<AnalyticsLogView> _commonAnalyticsLogView;
  engine::Ref<AnalyticsLogView> _debugPanelAnalyticsLogView;

  void Inject(di::Container& c) override;
  std::string ModuleName() const override { return "Analytics"; }
  float GetHeight() const override { return 700; }
  void Show() override;
  void Hide() override;
  void OverlayIncAlpha() { _overlaySettings.IncAlpha(); }
  void OverlayDecAlpha() { _overlaySettings.DecAlpha(); }
  const std::vector<std::string>& LogMessages() const { return _logMessages; }

 protected:
  void InitInner() override;

 private:
  void OnRawLog(const std::string& message);
  void Add(const std::string& message);
  void RefreshViews();

  core::IDebugService* _debugService = nullptr;
  std::vector<std::string> _logMessages;
  engine::Connection _rawLog;
  std::thread::id _mainThread;
};

}  // namespace services

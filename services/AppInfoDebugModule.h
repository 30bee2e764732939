/*
 * Declares a debug page that keeps pointers to the services it reads and references to the labels
 * it rewrites. The services are only forward declared, so including this header doesn't pull in
 * theirs.
 */
#pragma once
#include "services/AbstractDebugModule.h"

namespace ads {
class IAdvertismentVersionHolder;
}
namespace core {
class GraphicPlatformController;
}
namespace plexa {
class IMonetizationController;
}
namespace ui {
class ILocalizationController;
}

namespace services {

class IAnalyticsService;

/// The app's graphic platform, languages, monetisation type, analytics sink and ad SDK versions.
class AppInfoDebugModule : public AbstractDebugModule {
 public:
  void Inject(di::Container& c) override;
  std::string ModuleName() const override { return "AppInfo"; }
  void Show() override;

 protected:
  void InitInner() override;

 private:
  void RefreshLabels();

  // Filled by Inject and not owned; a service the container can't supply stays null and is checked
  // before use.
  core::GraphicPlatformController* _graphicPlatformController = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  IAnalyticsService* _analyticsService = nullptr;
  ads::IAdvertismentVersionHolder* _advertismentVersionHolder = nullptr;
  plexa::IMonetizationController* _monetizationController = nullptr;
  // Set by InitInner; the monetization label stays empty when there is no controller for it.
  engine::Ref<DebugLabel> _graphicPlatformLabel;
  engine::Ref<DebugLabel> _languageLabel;
  engine::Ref<DebugLabel> _rawLanguageLabel;
  engine::Ref<DebugLabel> _monetizationTypeLabel;
};

}  // namespace services

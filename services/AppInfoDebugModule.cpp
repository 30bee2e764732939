/*
 * Fills a debug page with facts about the running app. Inject looks up the sources, InitInner
 * builds the rows, and RefreshLabels writes the values that can change while the app runs. Missing
 * sources are tolerated: their values stay blank or their rows are left out. Analytics and adapter
 * versions are read at build time only.
 */
#include "services/AppInfoDebugModule.h"

#include "ads/IAdvertismentVersionHolder.h"
#include "core/GraphicPlatformController.h"
#include "di/Container.h"
#include "plexa/IMonetizationController.h"
#include "plexa/PlexaEnum.h"
#include "services/DebugLabel.h"
#include "services/IAnalyticsService.h"
#include "ui/ILocalizationController.h"

namespace services {

void AppInfoDebugModule::Inject(di::Container& c) {
  AbstractDebugModule::Inject(c);
  _graphicPlatformController = c.TryResolve<core::GraphicPlatformController>();
  _localizationController = c.TryResolve<ui::ILocalizationController>();
  _analyticsService = c.TryResolve<IAnalyticsService>();
  _advertismentVersionHolder = c.TryResolve<ads::IAdvertismentVersionHolder>();
  _monetizationController = c.TryResolve<plexa::IMonetizationController>();
}

// Inject must have run first, since the sources decide which rows exist. Without a monetization
// controller, for instance, its label stays unset and RefreshLabels passes over it.
void AppInfoDebugModule::InitInner() {
  CreateSeparator("Common");
  _graphicPlatformLabel = CreateLabel("Graphic platform", "");
  _languageLabel = CreateLabel("Language", "");
  _rawLanguageLabel = CreateLabel("Raw language", "");
  if (_monetizationController) _monetizationTypeLabel = CreateLabel("Monetization Type", "");
  if (_analyticsService) CreateLabel("Analytics", _analyticsService->Name() + " " + _analyticsService->Version());
  if (_advertismentVersionHolder) {
    CreateSeparator("Advertisment");
    for (const auto& [name, version] : _advertismentVersionHolder->GetAdaptersVersions()) CreateLabel(name, version);
  }
  // The rows above start with empty text, so this gives them their first values without waiting
  // for Show.
  RefreshLabels();
}

void AppInfoDebugModule::Show() {
  AbstractDebugModule::Show();
  // Values may have changed since the page was built, for example after a language switch.
  RefreshLabels();
}

void AppInfoDebugModule::RefreshLabels() {
  if (DebugLabel* l = _graphicPlatformLabel.get(); l && _graphicPlatformController)
    l->SetText(core::GraphicPlatformName(_graphicPlatformController->CurrentGraphicPlatform()));
  if (DebugLabel* l = _languageLabel.get(); l && _localizationController)
    l->SetText(_localizationController->CurrentLanguageCode());
  if (DebugLabel* l = _rawLanguageLabel.get(); l && _localizationController)
    l->SetText(_localizationController->CurrentRawLanguageCode());
  if (DebugLabel* l = _monetizationTypeLabel.get(); l && _monetizationController)
    l->SetText(std::string(plexa::EnumName(_monetizationController->MonetizationType())));
}

}  // namespace services

#pragma once
#include <string>

#include "core/IAnalyticsUserProperties.h"
#include "core/SerializedPrefsBool.h"
#include "core/SerializedPrefsString.h"
#include "di/Container.h"
#include "engine/Event.h"
#include "ui/AppLanguageDefinition.h"
#include "ui/ILocalizationController.h"
#include "ui/LocalizationLanguage.h"
#include "ui/LocalizationLanguagesSettings.h"
#include "ui/RawLanguageDefinition.h"

namespace core {
class IDebugService;
}

namespace ui {

/// The app's localisation: JSON language files from the app resources, no network.
/// Picks the start language in its constructor, so it is ready before anything injects it.
class GoogleSheetsLocalizationController : public ILocalizationController {
 public:
  using Interfaces = di::Interfaces<ILocalizationController>;

  GoogleSheetsLocalizationController();
  void Inject(di::Container& c);

  engine::Sink<const std::string&> OnLocalizationChange() override {
    return engine::Sink<const std::string&>(_onLocalizationChange);
  }

  std::string DefaultLanguageCode() const override;
  std::string CurrentRawLanguageCode() const override;
  std::string CurrentLanguageCode() const override;
  bool IsArabic() const override;
  std::string GetLanguageCode() const override;

  void LocalizationChange(const std::string& languageCode, bool isManual) override;

  bool HasText(const std::string& key) const override;
  std::string GetText(const std::string& key) const override;
  const engine::Template* GetGameObject(const std::string& key) const override;

 private:
  /// The language file for the code; an empty language of that code when the file is missing or broken.
  static LocalizationLanguage LoadLanguage(const std::string& languageCode);
  void LogRed(const std::string& message) const;

  engine::Event<const std::string&> _onLocalizationChange;
  core::IDebugService* _debugService = nullptr;
  core::IAnalyticsUserProperties* _analyticsUserProperties = nullptr;  // optional
  LocalizationLanguagesSettings _languagesSettings;
  RawLanguageDefinition _rawLanguageDefinition;
  AppLanguageDefinition _appLanguageDefinition;
  /// Defaults to the detected code, so a first start with auto-detection off still follows the device.
  core::SerializedPrefsString _savedLanguageCode;
  /// Only ever goes from false to true.
  core::SerializedPrefsBool _isManualLanguage;
  LocalizationLanguage _currentLanguage{{}, {}};
};

}  // namespace ui

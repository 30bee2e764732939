#pragma once
#include <string>

#include "ui/AbstractLanguageDefinition.h"
#include "ui/LocalizationLanguagesSettings.h"

namespace ui {

/// The device language over the languages the app ships (its own copy of the settings).
class AppLanguageDefinition : public AbstractLanguageDefinition {
 public:
  /// The settings' default, or "en" when the settings name none, so a file path can always be built.
  std::string DefaultLanguageCode() const override;
  bool IsLanguageSupported(const std::string& languageCode) const override;
  std::string GetLanguageWithDialect() const override;
  std::string GetLanguage() const override;

  bool AutoDetectLanguage() const { return _settings.Data().AutoDetectLanguage; }

 private:
  LocalizationLanguagesSettings _settings;
};

}  // namespace ui

#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Template.h"

namespace ui {

/// Every user-visible text, by dotted key ("Common.AppName"), in the app's current language.
class ILocalizationController {
 public:
  virtual ~ILocalizationController() = default;

  /// Raised with the new language code after every language change.
  virtual engine::Sink<const std::string&> OnLocalizationChange() = 0;

  virtual std::string DefaultLanguageCode() const = 0;
  /// The language over the fixed list the remote data is keyed by.
  virtual std::string CurrentRawLanguageCode() const = 0;
  virtual std::string CurrentLanguageCode() const = 0;
  /// True for right-to-left languages.
  virtual bool IsArabic() const = 0;
  /// The language the device asks for, worked out afresh.
  virtual std::string GetLanguageCode() const = 0;

  virtual void LocalizationChange(const std::string& languageCode, bool isManual) = 0;

  virtual bool HasText(const std::string& key) const = 0;
  /// The text, or empty text (logged) when the key has none.
  virtual std::string GetText(const std::string& key) const = 0;
  /// The current language's template for the key, or null.
  virtual const engine::Template* GetGameObject(const std::string& key) const = 0;
};

}  // namespace ui

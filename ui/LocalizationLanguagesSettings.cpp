/*
 * Loads the language settings once, in the constructor, and answers support queries from them
 * afterwards. A missing or malformed file ends in a log line and the default data.
 */
#include "ui/LocalizationLanguagesSettings.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/LocalizationConsts.h"
#include "ui/LocalizationResources.h"

namespace ui {

LocalizationLanguagesSettings::LocalizationLanguagesSettings() {
  std::optional<nlohmann::json> json = LocalizationResources::LoadJson(LocalizationConsts::LanguagesSettingsFile);
  if (!json) {
    engine::Log::Error(std::string("Languages settings missing or unreadable: ") +
                       LocalizationConsts::LanguagesSettingsFile + ", using the defaults");
    return;
  }
  try {
    // Filled separately and moved in only after all three fields are read, so a wrong type in the
    // last one cannot leave half-read settings.
    LocalizationLanguagesSettingsData data;
    // Absent fields take the fallbacks given here; a field of the wrong type, or a root that is
    // not an object, throws into the handler below.
    data.DefaultLanguageCode = json->value("DefaultLanguageCode", std::string());
    data.AutoDetectLanguage = json->value("AutoDetectLanguage", true);
    data.SupportedLanguages = json->value("SupportedLanguages", std::vector<std::string>());
    _data = std::move(data);
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(std::string("Languages settings malformed: ") + LocalizationConsts::LanguagesSettingsFile +
                       " (" + e.what() + "), using the defaults");
  }
}

bool LocalizationLanguagesSettings::IsLanguageSupported(const std::string& languageCode) const {
  const auto& list = _data.SupportedLanguages;
  // An empty list supports no language.
  return std::find(list.begin(), list.end(), languageCode) != list.end();
}

}  // namespace ui

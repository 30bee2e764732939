/*
 * Keeps one language loaded in memory and answers text and prefab lookups from it. Every switch,
 * the constructor's included, goes through LocalizationChange, which settles the code, loads the
 * file, stores the choice and then tells listeners. The saved code and the manual flag live in
 * preferences and so outlast the session. Problems with files or keys are logged and give empty or
 * null results.
 */
#include "ui/GoogleSheetsLocalizationController.h"

#include <map>

#include "core/IDebugService.h"
#include "engine/Log.h"
#include "ui/LocalizationConsts.h"
#include "ui/LocalizationResources.h"
#include "ui/LocalizationUtils.h"

namespace ui {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
}  // namespace

GoogleSheetsLocalizationController::GoogleSheetsLocalizationController()
    : _savedLanguageCode(LocalizationConsts::SavedLanguageCodePrefs, _appLanguageDefinition.GetLanguageCode()),
      _isManualLanguage(LocalizationConsts::SavedLanguageIsManualPrefs, false) {
  // With auto-detection on, the device language wins over any saved choice, a manual one included.
  std::string startCode =
      _appLanguageDefinition.AutoDetectLanguage() ? _appLanguageDefinition.GetLanguageCode() : _savedLanguageCode.Value();
  // Runs before Inject, so the analytics pointer is still null and the start language is not
  // reported from here.
  LocalizationChange(startCode, false);
}

void GoogleSheetsLocalizationController::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _analyticsUserProperties = c.TryResolve<core::IAnalyticsUserProperties>();
}

std::string GoogleSheetsLocalizationController::DefaultLanguageCode() const {
  return _appLanguageDefinition.DefaultLanguageCode();
}

std::string GoogleSheetsLocalizationController::CurrentRawLanguageCode() const {
  // Until the player has chosen by hand, the raw list does its own detection and may give a
  // different code from the app's. After that the current language is used if the raw list has it,
  // else the default.
  if (!_isManualLanguage.Value()) return _rawLanguageDefinition.GetLanguageCode();
  std::string current = CurrentLanguageCode();
  return _rawLanguageDefinition.IsLanguageSupported(current) ? current : DefaultLanguageCode();
}

// The code comes from inside the loaded JSON, not from the requested code, so each file's
// "LanguageCode" has to agree with its file name.
std::string GoogleSheetsLocalizationController::CurrentLanguageCode() const { return _currentLanguage.LanguageCode(); }

bool GoogleSheetsLocalizationController::IsArabic() const {
  const std::string& code = _currentLanguage.LanguageCode();
  // Exact, case-sensitive match: "fa-ir" counts, "fa" does not.
  return code == "ar" || code == "fa-ir";
}

std::string GoogleSheetsLocalizationController::GetLanguageCode() const {
  return _appLanguageDefinition.GetLanguageCode();
}

void GoogleSheetsLocalizationController::LocalizationChange(const std::string& languageCode, bool isManual) {
  // Only listed codes reach a file path; anything else (a stale saved code, a caller's typo) falls back.
  std::string code = _languagesSettings.IsLanguageSupported(languageCode) ? languageCode : GetLanguageCode();
  // Passing false leaves an earlier manual choice marked as manual.
  if (isManual) _isManualLanguage.Value(true);
  _currentLanguage = LoadLanguage(code);
  // Stores the resolved code: if "xx" is unlisted and detection gives "en", "en" is saved.
  _savedLanguageCode.Value(code);
  if (_analyticsUserProperties) _analyticsUserProperties->SetPropertyValue(core::AnalyticsUserPropertyId::Language, code);
  // Raised last, so listeners that call GetText already read the new language.
  _onLocalizationChange.Raise(code);
}

bool GoogleSheetsLocalizationController::HasText(const std::string& key) const {
  // True even for a key whose text is empty, which GetText still logs.
  return _currentLanguage.TextValues().contains(key);
}

std::string GoogleSheetsLocalizationController::GetText(const std::string& key) const {
  std::string text;
  const auto& values = _currentLanguage.TextValues();
  if (auto it = values.find(key); it != values.end()) {
    text = it->second;
  } else {
    LogRed("Missing text with key: " + key);
  }
  // A missing key also ends up here, so it logs two messages, the second naming the language.
  if (text.empty()) LogRed("Empty localized text with key: " + key + ", languageCode: " + CurrentLanguageCode());
  return text;
}

const engine::Template* GoogleSheetsLocalizationController::GetGameObject(const std::string& key) const {
  std::string path = "Localization/Prefabs/" + CurrentLanguageCode() + "/" + key;
  if (!engine::Templates::Has(path)) {
    engine::Log::Error("Missing localized prefab with key: " + key + ", languageCode: " + CurrentLanguageCode());
    return nullptr;
  }
  return engine::Templates::Find(path);
}

LocalizationLanguage GoogleSheetsLocalizationController::LoadLanguage(const std::string& languageCode) {
  // Logged to the engine: the first load runs in the constructor, before the debug service is injected.
  std::string path = LocalizationUtils::GetLanguageFileResourcesPath(languageCode);
  std::optional<nlohmann::json> json = LocalizationResources::LoadJson(path);
  if (!json) {
    engine::Log::Error("Language file missing or unreadable: " + path + ", using an empty language \"" +
                       languageCode + "\"");
    return LocalizationLanguage(languageCode, {});
  }
  try {
    // at() and get() throw on a missing field or a wrong type, so one non-string value rejects the
    // whole file and no partial language is kept.
    return LocalizationLanguage(json->at("LanguageCode").get<std::string>(),
                                json->at("TextValues").get<std::map<std::string, std::string>>());
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("Language file malformed: " + path + " (" + e.what() + "), using an empty language \"" +
                       languageCode + "\"");
    return LocalizationLanguage(languageCode, {});
  }
}

void GoogleSheetsLocalizationController::LogRed(const std::string& message) const {
  // Lookups made before Inject have no debug service yet and go to the engine log.
  if (_debugService) {
    _debugService->Log(message, kRed);
  } else {
    engine::Log::Warning(message);
  }
}

}  // namespace ui

#include "ui/AppLanguageDefinition.h"

#include "engine/Application.h"

namespace ui {

std::string AppLanguageDefinition::DefaultLanguageCode() const {
  const std::string& code = _settings.Data().DefaultLanguageCode;
  return code.empty() ? "en" : code;
}

bool AppLanguageDefinition::IsLanguageSupported(const std::string& languageCode) const {
  return _settings.IsLanguageSupported(languageCode);
}

std::string AppLanguageDefinition::GetLanguageWithDialect() const {
  std::string code = AbstractLanguageDefinition::GetLanguageWithDialect();
  // Hong Kong reads traditional characters.
  if (code == "zh-hk" && IsLanguageSupported("zh-tw")) return "zh-tw";
  return IsLanguageSupported(code) ? code : std::string();
}

std::string AppLanguageDefinition::GetLanguage() const {
  std::string code = AbstractLanguageDefinition::GetLanguage();
  bool supported = IsLanguageSupported(code);
  // Ukrainian and Belarusian speakers are better served in Russian than in the default.
  if ((code == "ua" || code == "uk" || code == "be") && !supported && IsLanguageSupported("ru")) return "ru";
  // Android reports Indonesian by its withdrawn code.
  if (engine::Application::platform() == engine::RuntimePlatform::Android && code == "in" && !supported &&
      IsLanguageSupported("id"))
    return "id";
  return supported ? code : std::string();
}

}  // namespace ui

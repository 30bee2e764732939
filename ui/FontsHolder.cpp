/*
 * Turns the current language code into a font id, checks that the resource exists and remembers
 * the last font found. Inject must run before GetCurrentFont, which reads the language through the
 * controller.
 */
#include "ui/FontsHolder.h"

#include "di/Container.h"
#include "engine/Resources.h"
#include "ui/FontsHolderData.h"
#include "ui/ILocalizationController.h"

namespace ui {

void FontsHolder::Inject(di::Container& c) { _localizationController = &c.Resolve<ILocalizationController>(); }

bool FontsHolder::NeedToCustomFont(const std::string& fontName) const {
  return !FontsHolderData::NotReplacedFonts().contains(fontName);
}

std::string FontsHolder::GetDemandFontId(const std::string& languageCode) const {
  const auto& custom = FontsHolderData::CustomFonts();
  if (auto it = custom.find(languageCode); it != custom.end()) return it->second;
  return FontsHolderData::DefaultFont;
}

std::optional<std::string> FontsHolder::GetCurrentFont() {
  const std::string id = GetDemandFontId(_localizationController->CurrentLanguageCode());
  // A language change that leads to the same id reuses the kept font without another lookup.
  if (_currentFont && _currentFont->FontId == id) return _currentFont->FontAsset;
  std::string path = FontsResourcesPath;
  // Replaces the three characters of "{0}", so "MainFont SDF" gives "Fonts/MainFont SDF".
  path.replace(path.find("{0}"), 3, id);
  if (!engine::Resources::FindFile(path)) return std::nullopt;
  _currentFont = CurrentFontData{id, id};
  return _currentFont->FontAsset;
}

}  // namespace ui

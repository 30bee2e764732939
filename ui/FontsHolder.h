#pragma once
#include <optional>
#include <string>

namespace di {
class Container;
}

namespace ui {

class ILocalizationController;

/// Picks the font of the current language for the localised labels; no installer binds it,
/// so labels keep the fonts of their templates. A font is a named resource: "Fonts/{id}"
/// holds it and a label's font takes its id.
class FontsHolder {
 public:
  /// A font loaded from the resources, with the id it was asked by.
  struct CurrentFontData {
    std::string FontId;
    std::string FontAsset;
  };

  static constexpr const char* FontsResourcesPath = "Fonts/{0}";

  void Inject(di::Container& c);

  /// True unless the font is one that is never swapped.
  bool NeedToCustomFont(const std::string& fontName) const;
  /// The language's own font id, else the default font.
  std::string GetDemandFontId(const std::string& languageCode) const;
  /// The current language's font, loaded once per id; empty (the resources log the miss)
  /// when the resources lack it, and the font kept before stays.
  std::optional<std::string> GetCurrentFont();

 private:
  ILocalizationController* _localizationController = nullptr;
  std::optional<CurrentFontData> _currentFont;
};

}  // namespace ui

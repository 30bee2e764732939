#pragma once
#include <map>
#include <set>
#include <string>

namespace ui {

/// Which font each language uses.
struct FontsHolderData {
  static constexpr const char* DefaultFont = "MainFont SDF";
  /// Language code to font id; no language has its own font.
  static const std::map<std::string, std::string>& CustomFonts() {
    static const std::map<std::string, std::string> fonts;
    return fonts;
  }
  /// Font names that are never swapped.
  static const std::set<std::string>& NotReplacedFonts() {
    static const std::set<std::string> fonts{"LogoFont SDF"};
    return fonts;
  }
};

}  // namespace ui

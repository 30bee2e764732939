/*
 * Checks a language code against a fixed list by exact, case-sensitive comparison: "en-gb" is
 * found, "en-GB" and "en-us" are not.
 */
#include "ui/RawLanguageDefinition.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ui {

namespace {
// Keep the count equal to the list: a larger one would add empty entries that match an empty code.
constexpr std::array<std::string_view, 29> kRawLanguages = {
    "ru", "uk", "be", "kk", "en", "en-gb", "en-ca", "ar", "de", "es", "es-mx", "es-cl", "fr", "fr-ca", "hi",
    "id", "it", "ja", "ko", "ms", "pl", "pt", "pt-br", "th", "tr", "vi", "zh", "zh-tw", "he"};
}  // namespace

bool RawLanguageDefinition::IsLanguageSupported(const std::string& languageCode) const {
  return std::find(kRawLanguages.begin(), kRawLanguages.end(), languageCode) != kRawLanguages.end();
}

}  // namespace ui

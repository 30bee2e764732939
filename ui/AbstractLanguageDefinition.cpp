#include "ui/AbstractLanguageDefinition.h"

#include <algorithm>
#include <cctype>

#include "sdk/DeviceLocale.h"

namespace ui {

namespace {
std::string ToLowerAscii(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::string AbstractLanguageDefinition::GetLanguageWithDialect() const {
  // Language and region only, as "ll_RR": a script subtag ("zh-Hans-CN") is not part of it.
  std::string code = sdk::DeviceLocale::Language();
  std::string region = sdk::DeviceLocale::Region();
  if (!region.empty()) code += "_" + region;
  code = ToLowerAscii(code);
  std::replace(code.begin(), code.end(), '_', '-');
  // Latin-American Spanish ships as the Mexican dialect.
  if (code == "es-us") return "es-mx";
  return code;
}

std::string AbstractLanguageDefinition::GetLanguage() const {
  std::string code = ToLowerAscii(sdk::DeviceLocale::Language());
  // Older systems still report Hebrew by its withdrawn code.
  if (code == "iw") return "he";
  return code;
}

std::string AbstractLanguageDefinition::GetLanguageCode() const {
  std::string withDialect = GetLanguageWithDialect();
  if (!withDialect.empty() && IsLanguageSupported(withDialect)) return withDialect;
  std::string language = GetLanguage();
  if (!language.empty() && IsLanguageSupported(language)) return language;
  return DefaultLanguageCode();
}

}  // namespace ui

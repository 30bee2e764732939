#pragma once
#include <string>

namespace ui {

/// Picks a language code from the device locale against a list of supported codes.
class AbstractLanguageDefinition {
 public:
  virtual ~AbstractLanguageDefinition() = default;

  virtual std::string DefaultLanguageCode() const = 0;
  virtual bool IsLanguageSupported(const std::string& languageCode) const = 0;
  /// The device's language with region, lower case, "-" between: "en-us".
  virtual std::string GetLanguageWithDialect() const;
  /// The device's bare language, lower case: "en".
  virtual std::string GetLanguage() const;

  /// The dialect code when supported, else the bare code when supported, else the default.
  std::string GetLanguageCode() const;
};

}  // namespace ui

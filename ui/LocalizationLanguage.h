#pragma once
#include <map>
#include <string>
#include <utility>

namespace ui {

/// One language file: its code and every text by dotted key. Not changed once read.
class LocalizationLanguage {
 public:
  LocalizationLanguage(std::string languageCode, std::map<std::string, std::string> textValues)
      : LanguageCode_(std::move(languageCode)), TextValues_(std::move(textValues)) {}

  const std::string& LanguageCode() const { return LanguageCode_; }
  const std::map<std::string, std::string>& TextValues() const { return TextValues_; }

 private:
  // Trailing underscores: the accessors carry the names the file uses.
  std::string LanguageCode_;
  std::map<std::string, std::string> TextValues_;
};

}  // namespace ui

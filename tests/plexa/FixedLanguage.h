#pragma once
#include <string>

#include "engine/Event.h"
#include "ui/ILocalizationController.h"

namespace plexa_test {

/// The localisation service as far as the services SDK reads it: the raw and current
/// language codes and the change event.
class FixedLanguage : public ui::ILocalizationController {
 public:
  std::string rawCode = "en";

  engine::Sink<const std::string&> OnLocalizationChange() override { return engine::Sink<const std::string&>(changed_); }
  std::string DefaultLanguageCode() const override { return "en"; }
  std::string CurrentRawLanguageCode() const override { return rawCode; }
  std::string CurrentLanguageCode() const override { return rawCode; }
  bool IsArabic() const override { return false; }
  std::string GetLanguageCode() const override { return rawCode; }
  void LocalizationChange(const std::string& code, bool) override {
    rawCode = code;
    changed_.Raise(code);
  }
  bool HasText(const std::string&) const override { return false; }
  std::string GetText(const std::string&) const override { return {}; }
  const engine::Template* GetGameObject(const std::string&) const override { return nullptr; }

 private:
  engine::Event<const std::string&> changed_;
};

}  // namespace plexa_test

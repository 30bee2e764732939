#pragma once
#include <string>
#include <vector>

#include "support/SwitchableInternet.h"
#include "ui/ILocalizationController.h"
#include "ui/PopupManager.h"

namespace testing_support {

/// Texts are their keys, but for the mail formats, which show where each value goes.
class KeyTexts : public ui::ILocalizationController {
 public:
  engine::Sink<const std::string&> OnLocalizationChange() override { return engine::Sink<const std::string&>(e_); }
  std::string DefaultLanguageCode() const override { return "en"; }
  std::string CurrentRawLanguageCode() const override { return raw; }
  std::string CurrentLanguageCode() const override { return language; }
  bool IsArabic() const override { return false; }
  std::string GetLanguageCode() const override { return language; }
  void LocalizationChange(const std::string&, bool) override {}
  // True for every key, in step with GetText, which falls back to the key itself.
  bool HasText(const std::string&) const override { return true; }
  std::string GetText(const std::string& key) const override {
    if (key == "Feedback.Mail.Title") return "{0} {1} {2} {3}";
    if (key == "Feedback.Mail.Body") return "{0}|{1}|{2}|{3}|{4}|{5}";
    if (key == "Common.AppName") return "Candy";
    return key;
  }
  const engine::Template* GetGameObject(const std::string&) const override { return nullptr; }
  // Independent of raw: changing one leaves the other at "ru".
  std::string language = "ru";
  std::string raw = "ru";

 private:
  engine::Event<const std::string&> e_;
};

/// Counts the closes it is asked for; opens nothing.
class RecordingPopupManager : public ui::PopupManager {
 public:
  // The callback is dropped here, while ClosePopup runs the one it gets before returning.
  void ShowPopup(ui::PopupId popupId, Callback, ui::PopupArgs) override { shown.push_back(popupId); }
  void ClosePopup(Callback callback = {}) override {
    ++closes;
    if (callback) callback();
  }
  std::vector<ui::PopupId> shown;
  int closes = 0;
};

}  // namespace testing_support

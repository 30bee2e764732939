#pragma once
#include <string>

#include "core/SerializedPrefsBool.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "services/AbstractLogoWindow.h"

namespace services {

/// The terms-of-use notice, shown once per installation.
class WindowsTermsOfUse : public AbstractLogoWindow {
 public:
  /// True while the notice is still to be shown.
  static constexpr const char* NeedToShowPrefsName = "TERMSOFUSE_ANSWERED";

  /// Set in the scene.
  engine::Ref<engine::GameObject> _window;

  void Awake() override;

  bool NeedToShow() override { return !IsPremium() && _needToShow.Value(); }
  void Show() override;
  /// Stores that the notice was shown, then hides it.
  void Hide() override;
  /// The notice has one answer.
  std::string TraceAnswer() const override { return "accept"; }

 private:
  core::SerializedPrefsBool _needToShow{NeedToShowPrefsName, true};
};

}  // namespace services

#pragma once
#include "ui/AbstractButton.h"

namespace ui {

class ILocalizationController;
class ISystemDialogService;

/// Asks in a native dialog before quitting the app; one dialog at a time.
class CloseAppButton : public AbstractButton {
 public:
  static constexpr const char* TitleKey = "Common.Allert.Attention";
  static constexpr const char* BodyKey = "Common.Allert.CloseApp.Body";
  static constexpr const char* YesKey = "Common.Allert.CloseApp.Yes";
  static constexpr const char* NoKey = "Common.Allert.CloseApp.No";

  void Inject(di::Container& c) override;

  bool IsShowed() const { return _isShowed; }

 protected:
  void ButtonAction() override;

 private:
  ILocalizationController* _localizationController = nullptr;
  ISystemDialogService* _systemDialogService = nullptr;
  bool _isShowed = false;
};

}  // namespace ui

#pragma once
#include "ui/AbstractButton.h"

namespace core {
class IDebugService;
class IInternetConnection;
}  // namespace core
namespace services {
class IParentalControl;
}

namespace plexa::crosspromo {

/// The maker's other apps: the publisher page, on a phone only.
class AnotherAppsButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;
  void Transition();

 private:
  core::IDebugService* _debugService = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  services::IParentalControl* _parentalControl = nullptr;
};

}  // namespace plexa::crosspromo

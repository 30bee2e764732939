/*
 * Declares a button whose action passes the parental gate and then a connection check before
 * InternetSuccesses opens the page.
 */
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

/// The maker's publisher page in the store.
class PublisherButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;
  void InternetSuccesses();

 private:
  // These pointers are null until Inject runs and may stay null, so each use checks first.
  core::IDebugService* _debugService = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  services::IParentalControl* _parentalControl = nullptr;
};

}  // namespace plexa::crosspromo

#pragma once
#include <string>

#include "ui/AbstractButton.h"

namespace core {
class IInternetConnection;
}

namespace services {

class IParentalControl;

/// A plain link button: the services SDK's gate, and nothing shown when offline.
class OpenUrlButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  std::string _url;

  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;
  virtual void Transition();

 private:
  IParentalControl* _parentalControl = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
};

}  // namespace services

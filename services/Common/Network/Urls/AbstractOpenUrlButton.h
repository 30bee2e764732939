#pragma once
#include <string>

#include "core/LostInternetMessage.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace core {
class IInternetConnection;
}
namespace kit {
class Label;
}
namespace services {
class IParentalControl;
}

namespace services::Common::Network::Urls {

/// Opens an address outside the app behind the parental gate and the internet check; its label
/// shows the inverted colour while pressed.
class AbstractOpenUrlButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  core::LostInternetMessage _lostInternetMessage = core::LostInternetMessage::transition;
  engine::Ref<kit::Label> _tmp;

  AbstractOpenUrlButton() { _touchSound = true; }
  void Inject(di::Container& c) override;
  void Awake() override;

 protected:
  virtual std::string _transitionUrl() const = 0;
  virtual void InternetFailed() {}
  virtual void InternetSuccesses();
  void Released() override;
  void ButtonAction() override;

  core::IInternetConnection* _internetConnection = nullptr;
  IParentalControl* _parentalControl = nullptr;
  engine::Color _startColor = engine::Color::white();
};

}  // namespace services::Common::Network::Urls

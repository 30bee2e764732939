#pragma once
#include <functional>
#include <string>

#include "di/Lifecycle.h"
#include "services/IParentalControl.h"

namespace di {
class Container;
}
namespace core {
class IContentService;
}

namespace services {

class IParentalControlShowMode;

/// Base of the real gates. On Android a transition runs at once; the gated form (another
/// target, or any target while the gate is forced on) holds it until the gate is answered.
class AbstractParentalControl : public IParentalControl {
 public:
  using Interfaces = di::Interfaces<IParentalControl>;

  void Inject(di::Container& c);

  engine::Sink<bool> OnParentalControlResult() override { return engine::Sink<bool>(_onParentalControlResult); }
  void ControlTransition(std::function<void()> transition, ParentalControlShowMode showMode) override;
  /// The pending transition; it stays stored after it ran.
  const std::function<void()>& Transition() const { return _transition; }

 protected:
  virtual void PrepareToControl() = 0;
  /// Raises the result event (and its trace line).
  void Result(bool result);

 private:
  void ControlTransitionIos(std::function<void()> transition, ParentalControlShowMode showMode);

  engine::Event<bool> _onParentalControlResult;
  core::IContentService* _contentService = nullptr;
  IParentalControlShowMode* _popupShowMode = nullptr;
  IParentalControlShowMode* _plexaShowMode = nullptr;  // bound by the services SDK's installer
  std::function<void()> _transition;
};

}  // namespace services

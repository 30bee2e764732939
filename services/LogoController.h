#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace services {

class AbstractLogoWindow;

/// Runs the first-run windows of the logo scene one after another, in list order, and
/// raises OnEnd when none is left to show.
class LogoController : public engine::Behaviour {
 public:
  /// Set in the scene; the list order is the order of precedence.
  std::vector<engine::Ref<AbstractLogoWindow>> _logoWindows;

  /// Raised once no window is left; possibly inside the call that starts the cycle.
  engine::Sink<> OnEnd() { return engine::Sink<>(_onEnd); }

  void StartLogoCycle() { ShowNextWindow(); }
  /// Shows the first window that needs showing and was not shown yet, or ends the cycle.
  virtual void ShowNextWindow();

  /// The window shown last; empty before the first.
  AbstractLogoWindow* CurrentWindow() const { return _currentWindow.get(); }

 private:
  void OnWindowEnd();

  engine::Ref<AbstractLogoWindow> _currentWindow;
  engine::Connection _windowEnd;
  engine::Event<> _onEnd;
};

}  // namespace services

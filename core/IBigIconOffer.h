#pragma once
#include <functional>

namespace core {

/// The big cross-promotion icon as the main menu offers it.
class IBigIconOffer {
 public:
  virtual ~IBigIconOffer() = default;
  virtual void SetAvailable(bool available) = 0;
  /// Shows the icon when its rules allow; true when it opened. `callback` (may be empty) runs
  /// when it hides.
  virtual bool TryToShow(std::function<void()> callback) = 0;
};

}  // namespace core

#pragma once

namespace core {

/// What the app core asks of the rating service, which lives in a later subsystem.
class IRateController {
 public:
  virtual ~IRateController() = default;
  /// True when the app was opened from the rating reminder notification.
  virtual bool GetOpenedWithRateByPush() = 0;
};

}  // namespace core

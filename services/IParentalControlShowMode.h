#pragma once

namespace services {

/// Shows a gate's UI for one show mode.
class IParentalControlShowMode {
 public:
  virtual ~IParentalControlShowMode() = default;
  virtual void Show() = 0;
};

}  // namespace services

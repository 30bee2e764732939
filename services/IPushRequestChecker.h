#pragma once

namespace services {

/// Whether the notification-permission popup is due.
class IPushRequestChecker {
 public:
  virtual ~IPushRequestChecker() = default;
  virtual bool CheckPushRequest() = 0;
  virtual bool NeedToShow() = 0;
};

}  // namespace services

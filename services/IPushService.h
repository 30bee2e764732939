#pragma once
#include <string>

#include "engine/Time.h"

namespace services {

/// One platform's local notifications.
class IPushService {
 public:
  virtual ~IPushService() = default;
  /// The intent data of the notification that opened the app; empty when none did.
  virtual std::string LastNotificationData() = 0;
  /// Schedules one notification; its id as decimal text, empty when nothing was scheduled.
  virtual std::string CreateLocalPush(const std::string& title, const std::string& body,
                                      engine::Time::Clock::time_point time, const std::string& data) = 0;
  /// Scheduled and shown notifications of the app alike.
  virtual void CancelAllLocalNotifications() = 0;
};

}  // namespace services

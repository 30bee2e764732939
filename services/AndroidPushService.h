#pragma once
#include <string>

#include "sdk/LocalNotifications.h"
#include "services/IPushService.h"

namespace services {

/// The Android back end: owns the notification channel and the look of a reminder.
class AndroidPushService : public IPushService {
 public:
  static constexpr const char* ChannelId = "default_notification_channel";

  std::string LastNotificationData() override;
  std::string CreateLocalPush(const std::string& title, const std::string& body, engine::Time::Clock::time_point time,
                              const std::string& data) override;
  void CancelAllLocalNotifications() override;

 private:
  /// Registers the channel on the first send.
  const std::string& GetChannelId();

  sdk::NotificationChannel _defaultNotificationChannel;
};

}  // namespace services

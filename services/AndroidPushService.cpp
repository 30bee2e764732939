/*
 * Schedules local notifications and reads back the opening intent's data. A send fills a
 * notification, and asking for its channel id registers the channel the first time, so callers
 * need no set-up call.
 */
#include "services/AndroidPushService.h"

namespace services {

const std::string& AndroidPushService::GetChannelId() {
  // The empty id doubles as the not-yet-registered mark, so one service object registers its
  // channel once.
  if (_defaultNotificationChannel.id.empty()) {
    _defaultNotificationChannel.id = ChannelId;
    _defaultNotificationChannel.name = "Default Channel";
    _defaultNotificationChannel.description = "Generic notifications";
    _defaultNotificationChannel.importance = sdk::NotificationImportance::Default;
    sdk::LocalNotifications::RegisterChannel(_defaultNotificationChannel);
  }
  return _defaultNotificationChannel.id;
}

std::string AndroidPushService::CreateLocalPush(const std::string& title, const std::string& body,
                                                engine::Time::Clock::time_point time, const std::string& data) {
  sdk::Notification n;
  n.channel = GetChannelId();
  n.title = title;
  n.text = body;
  n.smallIcon = "notifyiconsmall";
  n.largeIcon = "notifyiconbig";
  n.fireTime = time;
  n.bigText = true;
  n.autoCancel = true;
  n.data = data;
  const auto id = sdk::LocalNotifications::Schedule(std::move(n));
  // A scheduled id such as 7 is returned as "7"; no id gives an empty string.
  return id ? std::to_string(*id) : std::string();
}

std::string AndroidPushService::LastNotificationData() {
  return sdk::LocalNotifications::OpeningIntent().value_or(std::string());
}

void AndroidPushService::CancelAllLocalNotifications() { sdk::LocalNotifications::CancelAll(); }

}  // namespace services

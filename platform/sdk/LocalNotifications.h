#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time.h"

namespace sdk {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  int id = 0;  ///< 0 asks for a new id; an id already scheduled replaces that notification
  std::string channel;
  std::string title;
  std::string text;
  engine::Time::Clock::time_point fireTime{};
  std::string smallIcon;
  std::string largeIcon;
  bool bigText = false;    ///< long text shown expanded
  bool autoCancel = true;  ///< removed from the tray when tapped
  std::string data;        ///< handed back as the opening intent when the user taps it
};

/// Local notifications held by the device. Nothing fires here: tests read what is scheduled
/// and say which notification opened the app. All calls are synchronous.
class LocalNotifications {
 public:
  /// Adds the channel, or updates the one with the same id.
  static bool RegisterChannel(NotificationChannel channel);
  static std::vector<NotificationChannel> Channels();

  /// Schedules on a registered channel and returns the notification's id; an unknown or empty
  /// channel is logged and nothing is scheduled.
  static std::optional<int> Schedule(Notification notification);
  /// Scheduled or shown, the notification goes. False when there was none with that id.
  static bool Cancel(int id);
  static void CancelAll();
  /// By id.
  static std::vector<Notification> Scheduled();

  /// The data of the notification the app was opened from, if it was.
  static std::optional<std::string> OpeningIntent();
  static void ClearOpeningIntent();
  /// Test side: the app was (re)opened from a notification carrying `data`.
  static void SetOpeningIntent(std::string data);

  /// "channel ...", "schedule ...", "cancel ...", "cancel all" lines, in order.
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk

/*
 * Satisfies the push interface with empty results: callers get an empty string for both the last
 * notification and a new push, and cancelling has nothing to undo.
 */
#pragma once
#include "core/SerializedPrefsInt.h"
#include "services/IPushService.h"

namespace services {

/// The other platform's back end: schedules nothing.
class iOSPushService : public IPushService {
 public:
  std::string LastNotificationData() override { return ""; }
  std::string CreateLocalPush(const std::string&, const std::string&, engine::Time::Clock::time_point,
                              const std::string&) override {
    return "";
  }
  void CancelAllLocalNotifications() override {}

 private:
  core::SerializedPrefsInt _pushCounter{"IOS_PUSH_COUNTER", 0};
};

}  // namespace services

/*
 * Schedules the reminders when the app is paused and cancels them when it resumes, so a player who
 * returns early does not get the ones still pending. Awake creates the platform service, and the
 * notification calls pass through to it. Reminder texts come from the localization controller and
 * are empty without one.
 */
#include "services/PushController.h"

#include <chrono>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/AndroidPushService.h"
#include "ui/ILocalizationController.h"

namespace services {

void PushController::Inject(di::Container& c) { _localizationController = c.TryResolve<ui::ILocalizationController>(); }

void PushController::Awake() { Init(); }

void PushController::Init() {
  // A repeated call must not replace the service or cancel again.
  if (_isInitiated) return;
  _isInitiated = true;
  // Created before the cancel, which would otherwise find no service and leave pushes from an
  // earlier run in place.
  _behavior = std::make_unique<AndroidPushService>();
  CancelAllLocalNotifications();
}

void PushController::OnApplicationPause(bool paused) {
  if (!_isInitiated) return;
  if (paused)
    CreatePushes();
  else
    CancelAllLocalNotifications();
}

std::string PushController::LastNotificationData() { return _behavior ? _behavior->LastNotificationData() : ""; }

std::string PushController::CreateLocalPush(const std::string& title, const std::string& body,
                                            engine::Time::Clock::time_point time, const std::string& data) {
  // An empty result means nothing was scheduled; CreatePushes counts by it.
  if (engine::Application::isEditor() || !_behavior) return "";
  return _behavior->CreateLocalPush(title, body, time, data);
}

void PushController::CancelAllLocalNotifications() {
  engine::Log::Trace("push", "cancel");
  if (_behavior) _behavior->CancelAllLocalNotifications();
}

std::string PushController::RandomBody(const Reminder& r) {
  // The index must be 0 or 1, so this relies on Range leaving out its upper bound.
  const std::string key = r.keys[engine::Random::Range(0, 2)];
  return _localizationController ? _localizationController->GetText(key) : std::string();
}

void PushController::CreatePushes() {
  const std::string title = _localizationController ? _localizationController->GetText("Common.AppName") : "";
  int scheduled = 0;
  for (const Reminder& r : Reminders) {
    const std::string body = RandomBody(r);
    // Counted in 24-hour steps from the pause, not in calendar days: 14 gives 336 hours.
    const auto time = engine::Time::LocalNow() + std::chrono::hours(24 * r.days);
    if (!CreateLocalPush(title, body, time, "").empty()) ++scheduled;
  }
  engine::Log::Trace("push", "schedule " + std::to_string(scheduled));
}

void PushController::CreateTestPushes() {
  engine::Log::Info("test push created");
  const std::string title = _localizationController ? _localizationController->GetText("Common.AppName") : "";
  CreateLocalPush(title, "test", engine::Time::LocalNow() + std::chrono::seconds(10), "");
  // The five reminders follow at 30, 60, 90, 120 and 150 seconds, after the plain test push at 10.
  int seconds = 30;
  for (const Reminder& r : Reminders) {
    const std::string body = RandomBody(r);
    CreateLocalPush(title, body, engine::Time::LocalNow() + std::chrono::seconds(seconds), "");
    seconds += 30;
  }
}

}  // namespace services

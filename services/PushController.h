/*
 * Declares a push service that implements IPushService and forwards to a second, owned
 * IPushService for the platform. Until Init has run in Awake there is no platform service: pause
 * events are ignored, and LastNotificationData and CreateLocalPush return an empty string.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "services/IPushService.h"

namespace ui {
class ILocalizationController;
}

namespace services {

/// Five reminders while the app is away, cancelled when it returns (and once at start).
class PushController : public engine::Behaviour, public IPushService {
 public:
  using Interfaces = di::Interfaces<IPushService>;

  struct Reminder {
    // Days after the pause, taken as 24 hours apiece.
    int days;
    // Two text variants, one of which is drawn at random; RandomBody's range has to match this
    // size.
    const char* keys[2];
  };
  // The count is part of the type, so adding an entry means raising the 5 too.
  static constexpr std::array<Reminder, 5> Reminders{{
      {1, {"Service.Push.Day01_var1", "Service.Push.Day01_var2"}},
      {3, {"Service.Push.Day03_var1", "Service.Push.Day03_var2"}},
      {7, {"Service.Push.Day07_var1", "Service.Push.Day07_var2"}},
      {14, {"Service.Push.Day14_var1", "Service.Push.Day14_var2"}},
      {21, {"Service.Push.Day21_var1", "Service.Push.Day21_var2"}},
  }};

  void Inject(di::Container& c) override;
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  std::string LastNotificationData() override;
  std::string CreateLocalPush(const std::string& title, const std::string& body, engine::Time::Clock::time_point time,
                              const std::string& data) override;
  void CancelAllLocalNotifications() override;

  virtual void CreatePushes();
  virtual void CreateTestPushes();
  /// The platform asks for the permission itself; nothing to do here.
  void PushRequestConfirm() {}

  bool IsInitiated() const { return _isInitiated; }
  bool IsAvailable() const { return true; }
  engine::Sink<> OnPushRequestConfirm() { return engine::Sink<>(_onPushRequestConfirm); }

 private:
  void Init();
  std::string RandomBody(const Reminder& r);

  ui::ILocalizationController* _localizationController = nullptr;
  // Owned here, and null until Init creates it.
  std::unique_ptr<IPushService> _behavior;
  bool _isInitiated = false;
  engine::Event<> _onPushRequestConfirm;
};

}  // namespace services

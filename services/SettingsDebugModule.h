#pragma once
#include "engine/Object.h"
#include "services/AbstractDebugModule.h"
#include "services/FpsMetre.h"

namespace ads {
class IAskForConsent;
}
namespace core {
class LevelChanger;
}
namespace plexa {
class IMonetizationController;
}

namespace services {

class PushController;

/// Tester switches: the FPS meter, the monetisation-type override, the forced PLEXA icon,
/// clearing stored data, test reminders and replaying the first-run windows.
class SettingsDebugModule : public AbstractDebugModule {
 public:
  static constexpr const char* DebugCrosspromoIconPrefsName = "DEBUG_CROSSPROMO_ICON";

  /// Set on the template.
  engine::Ref<FpsMetre> fpsMetre;

  void Inject(di::Container& c) override;
  std::string ModuleName() const override { return "Settings"; }
  /// Deletes every key and the files the app made in its data folder, nothing else there.
  static void ClearCache();

 protected:
  void InitInner() override;

 private:
  void RestartLogo();

  core::LevelChanger* _levelChanger = nullptr;
  ads::IAskForConsent* _askForConsent = nullptr;
  plexa::IMonetizationController* _monetizationController = nullptr;
  PushController* _pushController = nullptr;
};

}  // namespace services

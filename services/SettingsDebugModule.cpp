/*
 * Fills a debug module with buttons and drop-downs whose callbacks act on services taken from the
 * container. Each service is optional: the control is created either way, and the call to an
 * absent service is skipped. The icon choice and the two clearing buttons work on stored data
 * directly, so they need no service.
 */
#include "services/SettingsDebugModule.h"

#include "ads/IAskForConsent.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "plexa/IMonetizationController.h"
#include "plexa/MonetizationType.h"
#include "plexa/PlexaEnum.h"
#include "services/PushController.h"

namespace services {

namespace {
const char* OnOff(bool on) { return on ? "enabled" : "disabled"; }
}  // namespace

void SettingsDebugModule::Inject(di::Container& c) {
  AbstractDebugModule::Inject(c);
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _askForConsent = c.TryResolve<ads::IAskForConsent>();
  _monetizationController = c.TryResolve<plexa::IMonetizationController>();
  _pushController = c.TryResolve<PushController>();
}

void SettingsDebugModule::InitInner() {
  CreateSeparator("Debug Settings");
  // The label is passed as a getter rather than fixed text, so it can follow the meter's state;
  // with no meter it reads "disabled".
  CreateButton(ButtonLabelGetter([this] { return std::string("FPS metre: ") + OnOff(fpsMetre && fpsMetre->Enabled()); }),
               [this] {
                 if (FpsMetre* m = fpsMetre.get()) m->SetEnabled(!m->Enabled());
               });

  CreateSeparator("Monetization Type");
  DebugBaseDropDown::Values types;
  // This entry stands for Unknown, which sets no particular type, so the loop below skips that
  // value to keep it from being listed twice.
  types.emplace_back("PLEXA Value", [this] {
    if (_monetizationController) _monetizationController->SetForcedType(plexa::MonetizationType::Unknown);
  });
  for (const auto& [type, name] : plexa::EnumInfo<plexa::MonetizationType>::kValues) {
    if (type == plexa::MonetizationType::Unknown) continue;
    // The callback runs long after this loop step, so it holds its own copy of the type.
    types.emplace_back(std::string(name), [this, type = type] {
      if (_monetizationController) _monetizationController->SetForcedType(type);
    });
  }
  CreateDropDown(std::move(types));

  CreateSeparator("Forced PLEXA Icon");
  CreateDropDown({{"disabled", [] { engine::PlayerPrefs::SetInt(DebugCrosspromoIconPrefsName, 0); }},
                  {"enabled", [] { engine::PlayerPrefs::SetInt(DebugCrosspromoIconPrefsName, 1); }}});

  CreateSeparator("Work with cache");
  CreateButton("Clear Prefs", [] { engine::PlayerPrefs::DeleteAll(); });
  CreateButton("Clear Cache", [] { ClearCache(); });

  CreateSeparator("Other");
  CreateButton("Create Test Pushes", [this] {
    if (_pushController) _pushController->CreateTestPushes();
  });
  CreateButton("Restart logo", [this] { RestartLogo(); });
}

void SettingsDebugModule::ClearCache() {
  engine::PlayerPrefs::DeleteAll();
  // Only what the app made goes: the data folder may be shared (a home folder, "."), so
  // it and anything else in it stay.
  const std::filesystem::path data = engine::Files::PersistentDataPath();
  engine::Files::DeleteDirectory(data / "AppCache");
  // The prefs path is asked from the store instead of being built from the data folder, because
  // the store decides where its file is.
  for (const std::filesystem::path& file : {engine::PlayerPrefs::Store().file(), data / "device-id"}) {
    engine::Files::DeleteFile(file);
    engine::Files::RemoveStaleTemporaries(file);
  }
}

void SettingsDebugModule::RestartLogo() {
  // Both keys and the consent values are cleared before the Logo scene starts loading, so it does
  // not find the old answers. Unlike "Clear Prefs", this does not wipe every key.
  engine::PlayerPrefs::DeleteKey("TERMSOFUSE_ANSWERED");
  engine::PlayerPrefs::DeleteKey("USER_AGE");
  if (_askForConsent) _askForConsent->ClearValues();
  if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::Logo, false);
}

}  // namespace services

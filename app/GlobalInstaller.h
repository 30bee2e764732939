#pragma once
#include "engine/Template.h"

namespace di {
class Container;
}

namespace app {

/// Which parental control the root binds: the pass-through one, or a real gate.
enum class ParentalGate { None, Numeric, Math };

/// The project-wide installer: binds every app-wide service, in the order of the start-up
/// table, before the first scene's objects start. It lives in app/ because it binds the
/// services of every layer.
class GlobalInstaller {
 public:
  /// Template fields of the project-wide context.
  const engine::Template* _popupsCameraPrefab = nullptr;
  const engine::Template* _loadscreenPrefab = nullptr;  // may be empty: no load screen then
  const engine::Template* _nativeAdsView = nullptr;     // the cross-promotion ad view
  ParentalGate _parentalGate = ParentalGate::None;

  void InstallBindings(di::Container& container);

 private:
  void InstallCommonBindings(di::Container& container);
  void InstallCommon(di::Container& container);
  void InstallLevelChanger(di::Container& container);
  void InstallPopups(di::Container& container);
  void InstallLocalization(di::Container& container);
  void InstallAdvertisment(di::Container& container);
  void InstallAnalytics(di::Container& container);
  void InstallConfigs(di::Container& container);
  void InstallParentalControl(di::Container& container);
};

/// Steps 1 to 13 of the common bindings: dialogs, logging, engine settings, the small singles,
/// graphic platforms.
class CommonSubmoduleInstaller {
 public:
  static void Install(di::Container& container);
};

/// The project installer the app runs: the global installer with the content's templates.
void InstallProject(di::Container& container, ParentalGate parentalGate = ParentalGate::None);

}  // namespace app

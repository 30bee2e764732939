#pragma once
#include "engine/Template.h"

namespace di {
class Container;
}

namespace app {

/// The services SDK's installer, run by the global installer's advertising step. It lives in
/// app/ because its steps bind the mediation and the cross-promotion, which sit above plexa/.
class PlexaInstaller {
 public:
  /// `nativeAdsView`: the template of the cross-promotion ad view.
  static void Install(di::Container& container, const engine::Template* nativeAdsView);

 private:
  static void InstallPlexa(di::Container& container);
  static void InstallMediation(di::Container& container);
  static void InstallCrosspromo(di::Container& container, const engine::Template* nativeAdsView);
  static void InstallAmt(di::Container& container);
  static void InstallSocial(di::Container& container);
};

}  // namespace app

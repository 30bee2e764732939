#include "app/PlexaInstaller.h"

#include "ads/mediation/MediationInstaller.h"
#include "di/Container.h"
#include "plexa/MonetizationInstaller.h"
#include "plexa/PlexaAnalyticsModulesSettings.h"
#include "plexa/PlexaController.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/PlexaWebLoader.h"

namespace app {

void PlexaInstaller::Install(di::Container& c, const engine::Template* nativeAdsView) {
  InstallPlexa(c);
  InstallMediation(c);
  InstallCrosspromo(c, nativeAdsView);
  InstallAmt(c);
  InstallSocial(c);
  plexa::MonetizationInstaller::Install(c);
}

void PlexaInstaller::InstallPlexa(di::Container& c) {
  c.Bind<plexa::PlexaDataHolder>().AsSingle();
  c.Bind<plexa::PlexaWebLoader>().FromNewComponentOnNewGameObject("PlexaWebLoader").AsSingle();
  c.BindInterfacesAndSelfTo<plexa::PlexaController>()
      .FromNewComponentOnNewGameObject("PlexaController")
      .AsSingle()
      .WithExecutionOrder(plexa::PlexaController::ExecutionOrder);
  c.Bind<plexa::IAnalyticsModulesSettings>().To<plexa::PlexaAnalyticsModulesSettings>().AsSingle();
}

void PlexaInstaller::InstallMediation(di::Container& c) {
  ads::mediation::MediationInstaller::Install(c);
  c.Bind<plexa::PlexaLoadersFactory>().AsSingle();
  // The mediation test screen comes with the debug panel's tools.
}

void PlexaInstaller::InstallCrosspromo(di::Container&, const engine::Template*) {
  // The cross-promotion controller, load manager, ad views, big icon and its parental control
  // come with the cross-promotion.
}

void PlexaInstaller::InstallAmt(di::Container&) {
  // This build holds no native-ads service, so nothing is bound.
}

void PlexaInstaller::InstallSocial(di::Container&) {
  // The video-channel controller comes with the outbound links.
}

}  // namespace app

/*
 * Registers the advertising, cross-promotion, analytics-settings and social services in the
 * dependency container. Install is the entry point and runs one step per area, all on the same
 * container, handing the monetization bindings to their own installer at the end. The optional ad
 * view template travels from Install to the cross-promotion step, where its presence decides
 * whether the bindings built around that view exist. Apart from the two network adapters, which
 * are registered through static calls, the steps leave their results in the container.
 */
#include "app/PlexaInstaller.h"

#include "ads/mediation/AmtNativeAdsService.h"
#include "ads/mediation/MediationInstaller.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "di/Container.h"
#include "plexa/MonetizationInstaller.h"
#include "crosspromo/AdvertismentBannerPauseLock.h"
#include "crosspromo/BigIconController.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoLoadersFactory.h"
#include "crosspromo/PlexaParentalControl.h"
#include "crosspromo/SocialInstaller.h"
#include "crosspromo/zones/BackFillAdapter.h"
#include "crosspromo/zones/FeaturedAdapter.h"
#include "services/IParentalControlShowMode.h"
#include "services/ParentalControlShowMode.h"
#include "ui/BackButtonController.h"
#include "plexa/PlexaAnalyticsModulesSettings.h"
#include "plexa/PlexaController.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/PlexaWebLoader.h"

namespace app {

// A null nativeAdsView is allowed and affects InstallCrosspromo alone.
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
  // The execution order comes from the controller's own constant, so a change of its place among
  // the other objects belongs there.
  c.BindInterfacesAndSelfTo<plexa::PlexaController>()
      .FromNewComponentOnNewGameObject("PlexaController")
      .AsSingle()
      .WithExecutionOrder(plexa::PlexaController::ExecutionOrder);
  c.Bind<plexa::IAnalyticsModulesSettings>().To<plexa::PlexaAnalyticsModulesSettings>().AsSingle();
}

void PlexaInstaller::InstallMediation(di::Container& c) {
  ads::mediation::MediationInstaller::Install(c);
  c.Bind<plexa::PlexaLoadersFactory>().AsSingle();
  // This controller comes from a prefab loaded by its resource path, so the prefab has to stay at
  // the path the class names.
  c.BindInterfacesAndSelfTo<ads::mediation::MediationTestSuiteController>()
      .FromComponentInNewPrefabResource(ads::mediation::MediationTestSuiteController::ResourcesPath)
      .AsSingle();
}

// The controller, loaders factory and load manager are bound with or without a view.
void PlexaInstaller::InstallCrosspromo(di::Container& c, const engine::Template* nativeAdsView) {
  // The two cross-promotion sources join the mediation's networks.
  plexa::crosspromo::zones::BackFillAdapter::Register();
  plexa::crosspromo::zones::FeaturedAdapter::Register();
  c.BindInterfacesAndSelfTo<plexa::CrosspromoController>().FromNewComponentOnNewGameObject("CrosspromoController").AsSingle();
  c.Bind<plexa::CrosspromoLoadersFactory>().AsSingle();
  c.BindInterfacesAndSelfTo<plexa::CrosspromoLoadManager>()
      .FromNewComponentOnNewGameObject("CrosspromoLoadManager")
      .AsSingle();
  // The template is dereferenced here, so the guard is required. Without a view, four bindings are
  // absent: the view controller, its back-button listener, the big-icon controller and the banner
  // pause lock. Code that asks for one of them must allow for that.
  if (nativeAdsView) {
    c.Bind<plexa::CrosspromoAdsViewController>().FromComponentInNewPrefab(*nativeAdsView).AsSingle();
    // Resolves to the view controller bound just above, so the back button reaches the view that
    // is on screen and not a second copy. The id tells this listener apart from others bound to
    // the same interface.
    c.Bind<core::IBackButtonListiner>()
        .WithId(ui::BackButtonController::CrosspromoAdViewId)
        .FromResolve<plexa::CrosspromoAdsViewController>()
        .AsSingle();
    // Also the main menu's big-icon offer.
    c.BindInterfacesAndSelfTo<plexa::BigIconController>().AsSingle();
    c.Bind<plexa::IBannerPauseLock>().To<plexa::AdvertismentBannerPauseLock>().AsSingle();
  }
  // Bound under its own id, so a request for the show mode has to name Plexa to get this one. It
  // stands outside the guard and does not depend on the view.
  c.Bind<services::IParentalControlShowMode>()
      .To<plexa::PlexaParentalControl>()
      .WithId(services::ParentalControlShowMode::Plexa)
      .AsSingle();
}

void PlexaInstaller::InstallAmt(di::Container& c) {
  // Every build of this game holds the native-ads service.
  c.Bind<ads::mediation::INativeAdsService>().To<ads::mediation::AmtNativeAdsService>().AsSingle();
}

void PlexaInstaller::InstallSocial(di::Container& c) { plexa::crosspromo::SocialInstaller::InstallBindings(c); }

}  // namespace app

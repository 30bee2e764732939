/*
 * Fills the project-wide container with the services the app shares across its scenes.
 * InstallProject looks up the templates, stores them with the chosen parental gate in a
 * short-lived GlobalInstaller and runs it; that installer works through the common services,
 * popups, ads, analytics, configs and the rest, one step each. Some steps read settings made
 * earlier, such as the build type and the debug flag, so the device options must be applied before
 * the container is built, as RunGame does.
 */
#include "app/GlobalInstaller.h"

#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "app/PlexaInstaller.h"
#include "content/CrosspromoContent.h"
#include "content/LoadscreenContent.h"
#include "content/PopupContent.h"
#include "core/AppTimeCounterService.h"
#include "core/COPPA.h"
#include "core/ContentServiceInstaller.h"
#include "core/DataPrivacyOptInFlow.h"
#include "core/DebugConsole.h"
#include "core/DebugService.h"
#include "core/DeviceInfo.h"
#include "core/DeviceUniqueIdentifierTest.h"
#include "core/FactoryGraphicPlatformOveride.h"
#include "core/GraphicPlatformController.h"
#include "core/InternetConnectionInstaller.h"
#include "core/LevelChanger.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "core/PlatformsAtlasesHolder.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "delivery/CharacterConfigHolder.h"
#include "delivery/ClientConfigHolder.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/PatternsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "services/AnalyticsInstaller.h"
#include "services/AnalyticsSdkService.h"
#include "services/AuthorsListHolder.h"
#include "services/DebugInstaller.h"
#include "services/FeedbackInstaller.h"
#include "services/FeedbackRequestChecker.h"
#include "services/IOSNativeReview.h"
#include "services/LocalPushNotificationInstaller.h"
#include "services/PushController.h"
#include "services/PushRequestChecker.h"
#include "services/RateInstaller.h"
#include "services/RateRequestChecker.h"
#include "services/MathParentalControl.h"
#include "services/NumericParentalControl.h"
#include "services/ParentalControlInstaller.h"
#include "services/WithoutParentalControl.h"
#include "ui/AndroidSystemDialogService.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/InternetConnection.h"
#include "ui/LocalizationInstaller.h"
#include "ui/MobileTextInput.h"
#include "ui/PopupManager.h"
#include "ui/SoundInstaller.h"

namespace app {

// Mixes bindings with settings that take effect at once: the frame rate, the sleep timeout and the
// analytics opt-out are applied during installation, not when a service is first resolved.
void CommonSubmoduleInstaller::Install(di::Container& c) {
  // InstallSystemDialogs
  c.Bind<ui::ISystemDialogService>().To<ui::AndroidSystemDialogService>().AsSingle();
  // InstallDebug: the service under all the interfaces of its contract
  c.BindInterfacesTo<core::DebugService>().AsSingle().NonLazy();
  // Matches the 1/60 second step that RunGame gives the world; change the two together.
  engine::Application::SetTargetFrameRate(60);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // Called here, well before InstallAnalytics binds the analytics service in the same pass.
  core::DataPrivacyOptInFlow::DisableAnalyticsCompletely();
  c.Bind<core::COPPA>().AsSingle();
  c.Bind<services::AuthorsListHolder>().AsSingle();
  c.BindInterfacesAndSelfTo<core::DeviceInfo>().AsSingle();
  // This service is a component, so it needs a game object of its own to live on.
  c.BindInterfacesAndSelfTo<core::AppTimeCounterService>().FromNewComponentOnNewGameObject("AppTimeCounterService").AsSingle();
  c.Bind<services::IOSNativeReview>().AsSingle();
  c.BindInterfacesAndSelfTo<ui::MobileTextInput>().AsSingle();
  // InstallGraphicPlatform
  c.BindInterfacesAndSelfTo<core::GraphicPlatformController>().AsSingle().NonLazy();
  c.Bind<core::PlatformsAtlasesHolder>().AsSingle().NonLazy();
}

// The shared services come first, then this game's own graphics override and its internet
// connection type.
void GlobalInstaller::InstallCommon(di::Container& c) {
  CommonSubmoduleInstaller::Install(c);
  c.BindInterfacesAndSelfTo<core::FactoryGraphicPlatformOveride>().AsSingle();
  core::InternetConnectionInstaller<ui::InternetConnection>::Install(c);
}

void GlobalInstaller::InstallLevelChanger(di::Container& c) {
  core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, _loadscreenPrefab);
}

void GlobalInstaller::InstallPopups(di::Container& c) {
  // Without a camera template the app gets no popup manager. RunGame allows for that: it uses
  // TryResolve and watches for the end-of-cycle popup only if a manager exists.
  if (!_popupsCameraPrefab) return;
  c.Bind<ui::PopupManager>().FromComponentInNewPrefab(*_popupsCameraPrefab).AsSingle().NonLazy();
}

void GlobalInstaller::InstallLocalization(di::Container& c) {
  ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
}

void GlobalInstaller::InstallAdvertisment(di::Container& c) {
  // The template arguments choose the controller and the consent variant, so swapping either is a
  // change to this line alone.
  ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
  PlexaInstaller::Install(c, _nativeAdsView);
}

void GlobalInstaller::InstallAnalytics(di::Container& c) {
  services::AnalyticsInstaller::Install<services::AnalyticsSdkService>(c);
}

// Each config is loaded from the resource path its own class declares, and one shared instance
// serves all users. A new config holder needs a line here before anything can have it injected.
void GlobalInstaller::InstallConfigs(di::Container& c) {
  c.Bind<delivery::CharacterConfigHolder>().FromResource(delivery::CharacterConfigHolder::ResourcePath).AsSingle();
  c.Bind<factory::ColorsConfigHolder>().FromResource(factory::ColorsConfigHolder::ResourcePath).AsSingle();
  c.Bind<delivery::ClientConfigHolder>().FromResource(delivery::ClientConfigHolder::ResourcePath).AsSingle();
  c.Bind<factory::DecorsConfigHolder>().FromResource(factory::DecorsConfigHolder::ResourcePath).AsSingle();
  c.Bind<factory::FormsConfigHolder>().FromResource(factory::FormsConfigHolder::ResourcePath).AsSingle();
  c.Bind<factory::StrewsConfigHolder>().FromResource(factory::StrewsConfigHolder::ResourcePath).AsSingle();
  c.Bind<factory::PatternsConfigHolder>().FromResource(factory::PatternsConfigHolder::ResourcePath).AsSingle();
}

// With the option "numeric", RunGame passes ParentalGate::Numeric and NumericParentalControl is
// installed; "math" leads to MathParentalControl, and other values to the variant without a gate.
// The switch has no default, so a new gate value needs its own case or no control is installed.
void GlobalInstaller::InstallParentalControl(di::Container& c) {
  // A real gate only when the run asks for one (which also forces the gated path on).
  switch (_parentalGate) {
    case ParentalGate::None: services::ParentalControlInstaller<services::WithoutParentalControl>::Install(c); break;
    case ParentalGate::Numeric: services::ParentalControlInstaller<services::NumericParentalControl>::Install(c); break;
    case ParentalGate::Math: services::ParentalControlInstaller<services::MathParentalControl>::Install(c); break;
  }
}

void GlobalInstaller::InstallCommonBindings(di::Container& c) {
  InstallCommon(c);
  InstallLevelChanger(c);
  InstallPopups(c);
  ui::SoundInstaller::Install(c);
  InstallLocalization(c);
  // The build type is read at this moment; changing SelectedBuildType later does not alter which
  // type was passed in.
  core::ContentServiceInstaller::InstallBindings(c, *core::ContentServiceInstaller::SelectedBuildType);
  InstallAdvertisment(c);
  InstallAnalytics(c);
  services::LocalPushNotificationInstaller<services::PushController, services::PushRequestChecker>::Install(c);
  services::FeedbackInstaller<services::FeedbackController, services::FeedbackRequestChecker>::Install(c);
  services::RateInstaller::Install(c, false);
  InstallParentalControl(c);
  InstallConfigs(c);
  // Bound by itself, whereas the push and feedback checkers above are handed to their installers
  // as template arguments.
  c.BindInterfacesAndSelfTo<services::RateRequestChecker>().AsSingle();
  services::DebugInstaller::Install(c);
}

void GlobalInstaller::InstallBindings(di::Container& c) {
  InstallCommonBindings(c);
  c.Bind<core::DeviceUniqueIdentifierTest>().AsSingle().NonLazy();
  // The console is bound in debug builds only, so code that runs in other builds must not require
  // it.
  if (engine::Application::isDebugBuild())
    c.BindInterfacesAndSelfTo<core::DebugConsole>().FromNewComponentOnNewGameObject("DebugConsole").AsSingle().NonLazy();
}

// The installer lives only for this call, so its fields have to be set before InstallBindings and
// no binding may keep a pointer to it. RunGame registers the content before it gets here, ahead of
// these template lookups.
void InstallProject(di::Container& c, ParentalGate parentalGate) {
  GlobalInstaller root;
  root._parentalGate = parentalGate;
  root._nativeAdsView = engine::Templates::Find(content::kCrosspromoAdsViewPath);
  root._loadscreenPrefab = engine::Templates::Find(content::kLoadscreenPath);
  root._popupsCameraPrefab = engine::Templates::Find(content::kPopupsCameraPath);
  root.InstallBindings(c);
}

}  // namespace app

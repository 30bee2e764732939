#pragma once
#include "ads/AdvertismentBannerController.h"
#include "ads/AdvertismentSoundSwitcher.h"
#include "ads/IAskForConsent.h"
#include "di/Container.h"

namespace ads {

/// Binds the advertising facade T, the banner rotation, the sound switch and the consent
/// store A. The ad provider is bound by the services SDK's installer.
template <class T, class A>
struct AdvertismentInstaller {
  static void Install(di::Container& container) {
    container.BindInterfacesAndSelfTo<T>().FromNewComponentOnNewGameObject("AdvertismentController").AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AdvertismentBannerController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AdvertismentSoundSwitcher>().AsSingle().NonLazy();
    container.Bind<IAskForConsent>().template To<A>().AsSingle();
  }
};

}  // namespace ads

#pragma once
#include "ads/IAskForConsent.h"
#include "di/Container.h"

namespace ads {

/// Binds the advertising facade T and the consent store A. The ad provider is bound by the
/// services SDK's installer.
template <class T, class A>
struct AdvertismentInstaller {
  static void Install(di::Container& container) {
    container.BindInterfacesAndSelfTo<T>().FromNewComponentOnNewGameObject("AdvertismentController").AsSingle().NonLazy();
    container.Bind<IAskForConsent>().template To<A>().AsSingle();
  }
};

}  // namespace ads

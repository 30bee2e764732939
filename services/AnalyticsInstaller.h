#pragma once
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "services/AnalyticsEventsData.h"
#include "services/AnalyticsUserProperties.h"
#include "services/AnalyticsUserPropertiesFactory.h"
#include "services/BaseEventsSender.h"

namespace services {

/// Binds all of analytics with the sink T.
struct AnalyticsInstaller {
  template <class T>
  static void Install(di::Container& container) {
    InstallCommon<T>(container);
    container.BindInterfacesAndSelfTo<BaseEventsSender>().AsSingle();
  }

  /// The same with a game's own sender A in place of BaseEventsSender.
  template <class T, class A>
  static void Install(di::Container& container) {
    InstallCommon<T>(container);
    container.Bind<di::IInitializable, di::IDisposable, BaseEventsSender, A>().template To<A>().AsSingle();
  }

 private:
  template <class T>
  static void InstallCommon(di::Container& container) {
    container.BindInterfacesAndSelfTo<AnalyticsUserProperties>().AsSingle();
    container.Bind<AnalyticsUserPropertiesFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<T>().AsSingle();
    container.Bind<AnalyticsEventsData>().AsSingle();
  }
};

}  // namespace services

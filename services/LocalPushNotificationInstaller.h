#pragma once
#include "di/Container.h"

namespace services {

/// The reminders' controller T, made at once on an object of its own, and the request checker A.
template <class T, class A>
class LocalPushNotificationInstaller {
 public:
  static void Install(di::Container& c) {
    c.template BindInterfacesAndSelfTo<T>().FromNewComponentOnNewGameObject("PushController").AsSingle().NonLazy();
    c.template BindInterfacesAndSelfTo<A>().AsSingle();
  }
};

}  // namespace services

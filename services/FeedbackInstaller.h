#pragma once
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "services/FeedbackController.h"

namespace services {


/// The mail builder T (as itself and as an initialisable step) and the request checker A.
template <class T, class A>
class FeedbackInstaller {
 public:
  static void Install(di::Container& c) {
    c.template Bind<FeedbackController, di::IInitializable>().template To<T>().AsSingle();
    c.template BindInterfacesAndSelfTo<A>().AsSingle();
  }
};

}  // namespace services

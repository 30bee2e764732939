#pragma once
#include "core/IInternetConnection.h"
#include "di/Container.h"

namespace core {

/// Binds the connectivity check to T, made when the container is built.
template <class T>
class InternetConnectionInstaller {
 public:
  static void Install(di::Container& container) {
    container.Bind<IInternetConnection>().To<T>().AsSingle().NonLazy();
  }
};

}  // namespace core

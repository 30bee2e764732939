#pragma once
#include "di/Container.h"
#include "ui/ILocalizationController.h"

namespace ui {

/// Binds the app's localisation controller, made as soon as the container is built.
template <class T>
class LocalizationInstaller {
 public:
  static void Install(di::Container& container) {
    container.Bind<ILocalizationController>().To<T>().AsSingle().NonLazy();
  }
};

}  // namespace ui

#pragma once
#include "di/Container.h"
#include "services/IParentalControlShowMode.h"
#include "services/ParentalControlShowMode.h"
#include "services/PopupParentalControl.h"

namespace services {

/// Binds the control T (one instance serving its interfaces and its own type, so a gate's
/// buttons, label and view reach the same gate) and the popup show mode.
template <class T>
class ParentalControlInstaller {
 public:
  static void Install(di::Container& container) {
    container.BindInterfacesAndSelfTo<T>().AsSingle();
    container.Bind<IParentalControlShowMode>()
        .To<PopupParentalControl>()
        .WithId(ParentalControlShowMode::Popup)
        .AsSingle();
  }
};

}  // namespace services

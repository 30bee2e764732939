#pragma once
#include "core/BackButtonInstaller.h"
#include "ui/BackButtonControllerFixed.h"

namespace ui {

/// The back-key installer of scenes that show the Zindles tablet.
class BackButtonInstallerFixed : public core::BackButtonInstaller {
 public:
  void InstallBindings(di::Container& c) const override {
    BindButtons(c);
    c.BindInterfacesAndSelfTo<BackButtonControllerFixed>().AsSingle().NonLazy();
  }
};

}  // namespace ui

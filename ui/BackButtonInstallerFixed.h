#pragma once
#include "ui/BackButtonControllerFixed.h"
#include "ui/BackButtonInstaller.h"

namespace ui {

/// The back-key installer of scenes that show the Zindles tablet.
class BackButtonInstallerFixed : public ui::BackButtonInstaller {
 public:
  void InstallBindings(di::Container& c) const override {
    BindButtons(c);
    c.BindInterfacesAndSelfTo<BackButtonControllerFixed>().AsSingle().NonLazy();
  }
};

}  // namespace ui

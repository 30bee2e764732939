#pragma once
#include "di/Container.h"
#include "engine/Object.h"
#include "kit/UIItem.h"
#include "ui/BackButtonController.h"
#include "ui/GameplayBackButtonController.h"

namespace ui {

/// The back-key installer of a scene: binds the scene's back and close-app buttons (either
/// may be empty) under their identifiers, then the scene's back-key controller.
class BackButtonInstaller {
 public:
  /// Set in the scene.
  engine::Ref<kit::UIItem> _backButton;
  engine::Ref<kit::UIItem> _closeAppButton;

  virtual ~BackButtonInstaller() = default;

  virtual void InstallBindings(di::Container& c) const {
    BindButtons(c);
    c.BindInterfacesAndSelfTo<BackButtonController>().AsSingle().NonLazy();
  }

 protected:
  /// Binds the set buttons under their identifiers.
  void BindButtons(di::Container& c) const {
    if (kit::UIItem* back = _backButton.get())
      c.Bind<kit::UIItem>().WithId(BackButtonController::BackButtonId).FromInstance(back).AsSingle();
    if (kit::UIItem* closeApp = _closeAppButton.get())
      c.Bind<kit::UIItem>().WithId(BackButtonController::CloseAppButtonId).FromInstance(closeApp).AsSingle();
  }
};

/// Binds the blockable controller, also under the plain controller's type.
class GameplayBackButtonInstaller : public BackButtonInstaller {
 public:
  void InstallBindings(di::Container& c) const override {
    BindButtons(c);
    c.Bind<GameplayBackButtonController, BackButtonController, di::IInitializable, di::ITickable, di::IDisposable>()
        .To<GameplayBackButtonController>()
        .AsSingle()
        .NonLazy();
  }
};

}  // namespace ui

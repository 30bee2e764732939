/*
 * Binds one tutorial controller per container, created from the template without waiting for a
 * first request; with no template it logs an error and binds nothing.
 */
#include "ui/TutorialInstaller.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/TutorialController.h"

namespace ui {

void TutorialInstaller::InstallBindings(di::Container& container) const {
  if (!_tutorialController) {
    engine::Log::Error("TutorialInstaller: no tutorial controller template");
    return;
  }
  container.Bind<TutorialController>().FromComponentInNewPrefab(*_tutorialController).AsSingle().NonLazy();
}

}  // namespace ui

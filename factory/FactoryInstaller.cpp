/*
 * Publishes the tools parent's transform in the container under a fixed id for the phases to
 * resolve; with no parent set it logs an error and binds nothing.
 */
#include "factory/FactoryInstaller.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace factory {

void FactoryInstaller::InstallBindings(di::Container& container) const {
  engine::GameObject* parent = _toolsParent.get();
  if (!parent) {
    engine::Log::Error("The factory installer has no tools parent; tools go to the scene root");
    return;
  }
  container.Bind<engine::Transform>().WithId(FactoryGamePhaseBehavior::ToolsParentId).FromInstance(&parent->transform());
}

}  // namespace factory

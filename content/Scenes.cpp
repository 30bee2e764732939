#include "content/Scenes.h"

#include "di/Container.h"
#include "engine/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
  world.RegisterScene("Logo", [](engine::SceneBuilder&) {});
}

void InstallProject(di::Container&) {}

}  // namespace content

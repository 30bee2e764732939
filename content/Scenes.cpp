#include "content/Scenes.h"

#include "content/FactoryScene.h"
#include "content/LoadscreenContent.h"
#include "content/PopupContent.h"
#include "content/SoundContent.h"
#include "engine/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterLoadscreenContent();
  RegisterPopupContent();
  RegisterSoundContent();

  // Build order follows the level ids: Logo 0, MainMenu 1, Factory 2, Runner 3, City 10.
  world.RegisterScene("Logo", [](engine::SceneBuilder&) {});
  world.RegisterScene("MainMenu", [](engine::SceneBuilder&) {});
  world.RegisterScene("Factory", BuildFactoryScene);
  world.RegisterScene("Runner", [](engine::SceneBuilder&) {});
  world.RegisterScene("City", [](engine::SceneBuilder&) {});
}

}  // namespace content

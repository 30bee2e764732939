#include "content/Scenes.h"

#include "content/EmptyScenes.h"
#include "content/FactoryScene.h"
#include "content/FactoryTemplates.h"
#include "content/LoadscreenContent.h"
#include "content/LogoScene.h"
#include "content/PopupContent.h"
#include "content/SoundContent.h"
#include "content/TemplateScene.h"
#include "core/LevelId.h"
#include "engine/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterLoadscreenContent();
  RegisterPopupContent();
  RegisterSoundContent();
  RegisterFactoryTemplates();

  // Build order follows the level ids: Logo 0, MainMenu 1, Factory 2, Runner 3, City 10.
  auto placeholder = [](core::LevelId level) {
    return [level](engine::SceneBuilder& b) { BuildEmptyScene(b, level); };
  };
  world.RegisterScene("Logo", BuildLogoScene);
  world.RegisterScene("MainMenu", placeholder(core::LevelId::MainMenu));
  world.RegisterScene("Factory", BuildFactoryScene);
  world.RegisterScene("Runner", placeholder(core::LevelId::Runner));
  world.RegisterScene("City", placeholder(core::LevelId::City));
  // Past the levels: the game never opens it.
  world.RegisterScene(kTemplateSceneName, BuildTemplateScene);
}

}  // namespace content

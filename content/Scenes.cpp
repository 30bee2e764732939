#include "content/Scenes.h"

#include "content/CityScene.h"
#include "content/DeliveryPopups.h"
#include "content/EmptyScenes.h"
#include "content/FactoryScene.h"
#include "content/FactoryTemplates.h"
#include "content/LoadscreenContent.h"
#include "content/LogoScene.h"
#include "content/PopupContent.h"
#include "content/RunnerScene.h"
#include "content/SoundContent.h"
#include "content/TemplateScene.h"
#include "content/TutorialContent.h"
#include "core/LevelId.h"
#include "engine/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterLoadscreenContent();
  RegisterPopupContent();
  RegisterSoundContent();
  RegisterTutorialContent();
  RegisterFactoryTemplates();
  RegisterDeliveryPopups();
  RegisterRunnerContent();

  // Build order follows the level ids: Logo 0, MainMenu 1, Factory 2, Runner 3, City 10.
  auto placeholder = [](core::LevelId level) {
    return [level](engine::SceneBuilder& b) { BuildEmptyScene(b, level); };
  };
  world.RegisterScene("Logo", BuildLogoScene);
  world.RegisterScene("MainMenu", placeholder(core::LevelId::MainMenu));
  world.RegisterScene("Factory", BuildFactoryScene);
  world.RegisterScene("Runner", BuildRunnerScene);
  world.RegisterScene("City", BuildCityScene);
  // Past the levels: the game never opens it.
  world.RegisterScene(kTemplateSceneName, BuildTemplateScene);
}

}  // namespace content

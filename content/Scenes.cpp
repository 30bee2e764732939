/*
 * Fills the shared registries and then gives the world its list of scenes. Templates are
 * registered by path through calls that take no world; only the scenes are stored in the world
 * passed in. A scene is registered as a name with a builder function.
 */
#include "content/CrosspromoContent.h"
#include "content/Scenes.h"

#include "content/CityScene.h"
#include "content/CycleEndContent.h"
#include "content/DebugPanelContent.h"
#include "content/DeliveryPopups.h"
#include "content/FactoryScene.h"
#include "content/FactoryTemplates.h"
#include "content/LoadscreenContent.h"
#include "content/LogoScene.h"
#include "content/MainMenuScene.h"
#include "content/MediationTestSuiteContent.h"
#include "content/PopupContent.h"
#include "content/PreviewContent.h"
#include "content/RatePopups.h"
#include "content/RunnerScene.h"
#include "content/SettingsPopup.h"
#include "content/SoundContent.h"
#include "content/TemplateScene.h"
#include "content/UnlockContentPopup.h"
#include "content/TutorialContent.h"
#include "core/LevelId.h"
#include "engine/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  // These calls come before a scene is built, because builders look templates up by path: the
  // runner scene, for one, fetches its snakes and end window that way.
  RegisterLoadscreenContent();
  RegisterPopupContent();
  RegisterCrosspromoContent();
  RegisterDebugPanelContent();
  RegisterMediationTestSuiteContent();
  RegisterSoundContent();
  RegisterTutorialContent();
  RegisterFactoryTemplates();
  RegisterUnlockContentPopup();
  RegisterDeliveryPopups();
  RegisterRunnerContent();
  RegisterCycleEndContent();
  RegisterRatePopups();
  RegisterSettingsPopup();
  RegisterPreviewContent();

  // Build order follows the level ids: Logo 0, MainMenu 1, Factory 2, Runner 3, City 10.
  world.RegisterScene("Logo", BuildLogoScene);
  // Registration order is the build order, so a scene inserted between these lines would shift
  // those after it.
  world.RegisterScene("MainMenu", BuildMainMenuScene);
  world.RegisterScene("Factory", BuildFactoryScene);
  world.RegisterScene("Runner", BuildRunnerScene);
  world.RegisterScene("City", BuildCityScene);
  // Past the levels: the game never opens it.
  world.RegisterScene(kTemplateSceneName, BuildTemplateScene);
}

}  // namespace content

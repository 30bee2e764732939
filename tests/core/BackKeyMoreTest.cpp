/*
 * Presses the back key in a small scene built by hand and checks where each press ends up. SetUp
 * registers the templates, builds the project container with the popup manager and then loads the
 * scene, whose installer is given the back button. A subscription on that button counts the clicks
 * that reach it. The tests read this counter together with the popup manager's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/LoadscreenContent.h"
#include "content/PopupContent.h"
#include "core/DebugService.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/BackButtonInstaller.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/GameplayBackButtonController.h"
#include "ui/PopupManager.h"

namespace {

using ui::PopupId;

// A game scene whose back-key controller is the blockable one, with a back button.
class GameplayBackKeyTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    content::RegisterLoadscreenContent();
    content::RegisterPopupContent();
    // Puts the plain generic window under the settings popup's path, so the popup can open here
    // without its real content.
    engine::Templates::Register("Popups/PopupSettings", *engine::Templates::Find(content::kGenericWindowPopupPath));
    world->RegisterScene("Factory", [](engine::SceneBuilder& b) {
      auto* cam = engine::GameObject::Create("SceneCamera");
      cam->transform().SetLocalPosition({0, 0, -10});
      cam->AddComponent<engine::Camera>()->cullingMask = 1u;
      auto* back = engine::GameObject::Create("BackButton");
      back->AddComponent<engine::BoxCollider>();
      auto installer = std::make_shared<ui::GameplayBackButtonInstaller>();
      installer->_backButton = back->AddComponent<kit::UIItem>();
      b.AddInstaller(ui::CommonPopupInstaller::Install);
      // The lambda holds its own shared pointer, so the installer and its _backButton stay alive
      // after the scene callback has returned.
      b.AddInstaller([installer](di::Container& c) { installer->InstallBindings(c); });
    });
    world->BuildProjectContainer([](di::Container& c) {
      c.BindInterfacesTo<core::DebugService>().AsSingle();
      core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, engine::Templates::Find(content::kLoadscreenPath));
      c.Bind<ui::PopupManager>().FromComponentInNewPrefabResource(content::kPopupsCameraPath).AsSingle().NonLazy();
    });
    world->LoadScene("Factory");
    Step();
    popups = &world->projectContainer().Resolve<ui::PopupManager>();
    // The button is made by the scene callback, so it can be looked up and subscribed to only
    // after LoadScene.
    for (auto* go : world->AllObjects())
      if (go->name == "BackButton") counted = go->GetComponent<kit::UIItem>()->OnClick().Subscribe([this] { ++backClicks; });
  }
  di::Container& SceneContainer() { return *world->activeScene()->container(); }
  void Back() {
    engine::PressBack(*world);
    Advance(0.5);
  }

  ui::PopupManager* popups = nullptr;
  int backClicks = 0;
  engine::Connection counted;
};

TEST_F(GameplayBackKeyTest, OneControllerServesBothTypesAndRoutesEachPressOnce) {
  auto& gameplay = SceneContainer().Resolve<ui::GameplayBackButtonController>();
  // Equal addresses prove one shared object. With two, blocking one would leave the other free to
  // answer the key.
  EXPECT_EQ(&SceneContainer().Resolve<ui::BackButtonController>(), &gameplay);
  EXPECT_FALSE(gameplay.BlockBackButton());
  Back();
  EXPECT_EQ(backClicks, 1);
}

TEST_F(GameplayBackKeyTest, WhileBlockedTheBackKeyReachesNothing) {
  auto& controller = SceneContainer().Resolve<ui::GameplayBackButtonController>();
  popups->ShowPopup(PopupId::Settings);
  Advance(0.5);

  controller.BlockBackButton(true);
  Back();
  EXPECT_TRUE(popups->IsAnyPopupsOpened());
  // Had the first press slipped through and closed the popup, this one could click the back button
  // and show up in the counter.
  Back();
  EXPECT_EQ(backClicks, 0);

  controller.BlockBackButton(false);
  // After unblocking, the first press closes the popup and is used up by that, so the count stays
  // 0; the next one reaches the button and makes it 1.
  Back();
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
  EXPECT_EQ(backClicks, 0);
  Back();
  EXPECT_EQ(backClicks, 1);
}

}  // namespace

/*
 * Loads a scene that installs CommonInstaller and checks that its container offers a popup factory
 * and a popup manager other than the project's.
 */
#include <gtest/gtest.h>

#include "app/CommonInstaller.h"
#include "app/GlobalInstaller.h"
#include "content/PopupContent.h"
#include "content/Scenes.h"
#include "di/Container.h"
#include "engine/Template.h"
#include "support/WorldFixture.h"
#include "ui/PopupFactory.h"
#include "ui/PopupManager.h"

namespace {

using CommonInstallerTest = testing_support::WorldFixture;

TEST_F(CommonInstallerTest, ASceneWithItHasAPopupStackOfItsOwn) {
  content::RegisterContent(*world);
  world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
  auto installer = std::make_shared<app::CommonInstaller>();
  installer->popupCameraPrefab = engine::Templates::Find(content::kPopupsCameraPath);
  // Both lambdas hold the shared pointer by value, so the installer and the camera prefab set on
  // it live until the scene is built and its bindings run.
  world->RegisterScene("OwnPopups", [installer](engine::SceneBuilder& b) {
    b.AddInstaller([installer](di::Container& c) { installer->InstallBindings(c); });
  });
  world->LoadScene("OwnPopups");
  Step();

  di::Container* scene = world->activeScene()->container();
  ASSERT_NE(scene, nullptr);
  auto* own = scene->TryResolve<ui::PopupManager>();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, world->projectContainer().TryResolve<ui::PopupManager>()) << "a copy of the camera for this scene";
  EXPECT_NE(scene->TryResolve<ui::PopupFactory>(), nullptr);
}

}  // namespace

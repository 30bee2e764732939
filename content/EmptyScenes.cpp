/*
 * Fills a scene with a camera, the popup installer and one corner button tied to the back key. The
 * level decides which button is built: one that loads the main menu, or one that closes the app.
 * BuildEmptyScene gives that button's UIItem to a shared back-key installer and registers it with
 * the builder, which supplies the container.
 */
#include "content/EmptyScenes.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "ui/BackButtonInstaller.h"
#include "ui/CloseAppButton.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/LevelChangerButton.h"

namespace content {

namespace {

// Both buttons share this spot and touch area; the caller adds the UIItem and the component that
// acts on a press.
engine::GameObject* CornerButton(const char* name) {
  auto* go = engine::GameObject::Create(name);
  go->transform().SetLocalPosition({-7.5f, 4, 0});
  go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  go->AddComponent<kit::Sprite>();
  return go;
}

}  // namespace

void BuildEmptyScene(engine::SceneBuilder& builder, core::LevelId level) {
  auto* cameraObject = engine::GameObject::Create("SceneCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->cullingMask = 1u;  // popups have their own camera

  builder.AddInstaller(ui::CommonPopupInstaller::Install);

  auto backKey = std::make_shared<ui::BackButtonInstaller>();
  if (level == core::LevelId::Runner) {
    auto* go = CornerButton("BackButton");
    backKey->_backButton = go->AddComponent<kit::UIItem>();
    auto* button = go->AddComponent<ui::LevelChangerButton>();
    button->_levelId = core::LevelId::MainMenu;
    button->_withLoadScreen = true;
  } else {
    auto* go = CornerButton("CloseAppButton");
    backKey->_closeAppButton = go->AddComponent<kit::UIItem>();
    go->AddComponent<ui::CloseAppButton>();
  }
  // Capturing the shared pointer by value keeps the installer alive after this function returns.
  builder.AddInstaller([backKey](di::Container& c) { backKey->InstallBindings(c); });
}

}  // namespace content

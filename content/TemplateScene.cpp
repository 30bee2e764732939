/*
 * Builds a bare scene in code: two cameras, two controllers and a back button, then an installer
 * that receives the cameras and controllers. The objects come first because the installer's fields
 * point at them. What each camera draws is decided by layer, so an interface object must carry the
 * interface layer to appear in the interface camera.
 */
#include "content/TemplateScene.h"

#include <memory>

#include "core/BaseSceneCamera.h"
#include "core/SceneCameras.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "services/Scenes/BackButton.h"
#include "services/Scenes/TemplateSceneController.h"
#include "services/Scenes/TemplateSceneInstaller.h"
#include "services/Scenes/TemplateSceneUiController.h"

namespace content {

namespace {

// The interface camera draws its own layer over the world; popups keep theirs above both.
constexpr int kUiLayer = 8;

core::BaseSceneCamera MakeSceneCamera(const char* name, float depth, uint32_t cullingMask) {
  auto* go = engine::GameObject::Create(name);
  go->tag = name;
  go->transform().SetLocalPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->depth = depth;
  camera->cullingMask = cullingMask;
  // The same camera serves as both the second and the third value.
  return {&go->transform(), camera, camera};
}

}  // namespace

void BuildTemplateScene(engine::SceneBuilder& builder) {
  auto* cameras = engine::GameObject::Create("SceneCameras")->AddComponent<core::SceneCameras>();
  cameras->_mainCamera = MakeSceneCamera("MainCamera", 0, 1u);
  // The masks share no bit: the main camera has bit 0 (value 1), this one bit 8 (value 256). An
  // object left on layer 0 is drawn by the main camera alone.
  cameras->_uiCamera = MakeSceneCamera("UiCamera", 10, 1u << kUiLayer);

  auto* controller =
      engine::GameObject::Create("SceneController")->AddComponent<services::Scenes::TemplateSceneController>();

  auto* uiRoot = engine::GameObject::Create("UiRoot");
  uiRoot->layer = kUiLayer;
  auto* uiController = uiRoot->AddComponent<services::Scenes::TemplateSceneUiController>();
  uiController->_uiRoot = &uiRoot->transform();

  auto* back = engine::GameObject::Create("BackButton", &uiRoot->transform());
  // Set on the button itself as well as on its parent, so it does not depend on layers being
  // inherited.
  back->layer = kUiLayer;
  back->transform().SetLocalPosition({-7.5f, 4, 0});
  back->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  back->AddComponent<kit::Sprite>();
  back->AddComponent<kit::UIItem>();
  back->AddComponent<services::Scenes::BackButton>();

  auto installer = std::make_shared<services::Scenes::TemplateSceneInstaller>();
  installer->_sceneCameras = cameras;
  installer->_sceneController = controller;
  installer->_sceneUiController = uiController;
  // The lambda holds its own shared pointer, which keeps the installer alive after this function
  // returns.
  builder.AddInstaller([installer](di::Container& c) { installer->InstallBindings(c); });
}

}  // namespace content

/*
 * Builds the objects of the photo phase and wires them into the phase component: a flash sprite, a
 * panel with the photo button, an object for the characters and a shooter with two switched-off
 * cameras. The main camera and the GUI are found by name, so the scene must have created them
 * before AddPhotoPhase runs. Without a GUI the flash and the panel are left out, and the rest is
 * still built.
 */
#include "content/FactoryLastPhases.h"
#include "content/FactoryPhaseObjects.h"
#include "content/FactoryScene.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePhasePhoto.h"
#include "factory/FactoryTakePhotoButton.h"
#include "factory/ScreenShotCameraController.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;

engine::Camera* MakeOffCamera(const std::string& name, GameObject& parent) {
  auto* camera = MakeObject(name, &parent.transform())->AddComponent<engine::Camera>();
  // The factory scene gives its main camera the same size of 5, so a shot covers the same height
  // of the world.
  camera->orthographicSize = 5;
  // Only a screenshot switches it on, so it never takes a touch.
  camera->SetEnabled(false);
  return camera;
}

/// The photo panel holds the photo button; no phase of a run shows it.
void MakePhotoPanel(GameObject& gui) {
  GameObject* go = MakeObject("PhotoPanel", &gui.transform(), {0, -3.8f, -4});
  auto* panel = go->AddComponent<factory::FactoryGamePanel>();
  // The button hangs under this slide, so it starts at HiddenY with it and follows when the slide
  // moves.
  panel->_panel = MakeObject("PhotoPanelSlide", &go->transform(), {0, factory::FactoryGamePanel::HiddenY, 0});
  GameObject* button = MakeObject(kFactoryPhotoButtonName, &panel->_panel->transform());
  button->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 1});
  button->AddComponent<kit::UIItem>();
  auto* photo = button->AddComponent<factory::FactoryTakePhotoButton>();
  photo->_buttonOff = &MakeSprite("ButtonOff", &button->transform())->gameObject();
  GameObject* on = &MakeSprite("ButtonOn", &button->transform())->gameObject();
  on->SetActive(false);
  photo->_buttonOn = on;
}

}  // namespace

void AddPhotoPhase(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhaseObject<factory::FactoryGamePhasePhoto>(controller, "PhotoPhase", factory::FactoryGamePhase::photo);
  GameObject* camera = engine::GameObject::Find(kFactoryCameraName);
  GameObject* gui = engine::GameObject::Find(kFactoryGuiName);
  phase->_mainCamera = camera;
  phase->_characters = MakeObject("PhotoCharacters", nullptr, {0, -10, 2});
  if (gui) {
    phase->_photoFlash = MakeSprite("PhotoFlash", &gui->transform(), {0, 0, -9}, 0);
    MakePhotoPanel(*gui);
  }
  // The shooter has no parent but stands at the main camera's starting depth of -200, and both
  // cameras sit at its origin.
  GameObject* shooter = MakeObject("ScreenShotCamera", nullptr, {0, 0, -200});
  auto* screenshot = shooter->AddComponent<factory::ScreenShotCameraController>();
  screenshot->screenshotCamera = MakeOffCamera("ScreenshotCamera", *shooter);
  screenshot->screenCamera = MakeOffCamera("ScreenCamera", *shooter);
  phase->_screenshotCamera = screenshot;
}

}  // namespace content

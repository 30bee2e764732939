/*
 * Lays out the main menu in code: an empty scene supplies the camera and popups, then the
 * background, two popup buttons, icon slot, controller and previews are added. Each popup button
 * carries the id of the popup it opens, so the controller is given no link to it here. The preview
 * templates have to be registered first, or their place stays empty.
 */
#include "content/MainMenuScene.h"

#include "content/ContentObjects.h"
#include "content/CrosspromoContent.h"
#include "content/EmptyScenes.h"
#include "content/PreviewContent.h"
#include "delivery/MainMenuController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "crosspromo/SmallIconButton.h"
#include "ui/PopupOpenButton.h"

namespace content {

namespace {

// One `size` sets both the touch box and the sprite's scale, so the two stay in step when a button
// is resized.
void MenuPopupButton(const char* name, engine::Vector3 position, engine::Vector3 size, ui::PopupId popup) {
  engine::GameObject* go = MakeObject(name, nullptr, position);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  go->AddComponent<kit::UIItem>();
  go->AddComponent<kit::Sprite>()->scale = size;
  go->AddComponent<ui::PopupOpenButton>()->_popupId = popup;
}

}  // namespace

void BuildMainMenuScene(engine::SceneBuilder& builder) {
  // Camera, popups and the standard back key: the top popup closes, else the app asks to close.
  BuildEmptyScene(builder, core::LevelId::MainMenu);
  MakeSprite("Background", nullptr, {0, 0, 5})->scale = {18, 10, 1};
  MenuPopupButton(kMainMenuPlayButtonName, {0, -1, 0}, {3, 3, 1}, ui::PopupId::PeopleTablet);
  MenuPopupButton(kMainMenuSettingsButtonName, {7.5f, 4, 0}, {1, 1, 1}, ui::PopupId::Settings);
  engine::GameObject* iconSlot = MakeObject(kMainMenuSmallIconSlotName, nullptr, {7.5f, -4, 0});
  auto* controller = MakeObject("MainMenuController", nullptr)->AddComponent<delivery::MainMenuController>();
  controller->_smallIconButton = MakeSmallIconButton(iconSlot)->GetComponent<plexa::SmallIconButton>();
  controller->_bgMusicId = {"bg_music_2"};
  // The preview pictures, between the background and the buttons.
  PlacePreviews(&MakeObject("Previews", nullptr, {0, 0, 4})->transform());
}

}  // namespace content

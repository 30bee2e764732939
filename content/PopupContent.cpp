/*
 * Builds the popup system's objects in code and registers them as templates: the root with the
 * popup manager and its cameras, and two plain popups. What the popup camera draws is decided by
 * layer, so the helpers here put their objects on the popups layer, and the tester buttons are
 * moved to another layer with a camera of their own. Depth along z settles what lies in front:
 * popups first, then the dimmer, then the blocking collider. The public Make helpers let other
 * content build popups that follow the same layer rule.
 */
#include "content/PopupContent.h"

#include "ads/mediation/MediationTestSuiteShowButton.h"
#include "content/ContentObjects.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/CameraAnchor.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "services/DebugPanelActivationButton.h"
#include "ui/KitUniversalSprite.h"
#include "ui/LocalizationLabel.h"
#include "ui/PopupCamera.h"
#include "ui/PopupCloseButton.h"
#include "ui/PopupManager.h"
#include "ui/PopupScreenFullscreen.h"
#include "ui/PopupScreenWindow.h"

namespace content {

namespace {

// The popup camera's mask holds this layer alone, so an object left on another layer is not drawn
// by it.
constexpr int kLayer = ui::PopupCamera::PopupsLayer;
// Only the hidden tester buttons.
constexpr int kTesterButtonsLayer = 6;

engine::GameObject* PopupContentChild(const char* name, engine::Transform* parent, engine::Vector3 pos = {}) {
  auto* go = engine::GameObject::Create(name, parent);
  go->layer = kLayer;
  go->transform().SetLocalPosition(pos);
  return go;
}

// The sprite and its wrapper sit on the same object, and the wrapper is linked to the sprite here.
// Callers keep the wrapper, which is the type the popup classes hold.
ui::KitUniversalSprite* AddUniversalSprite(engine::GameObject* go, engine::Color color, engine::Vector3 scale) {
  auto* sprite = go->AddComponent<kit::Sprite>();
  sprite->color = color;
  sprite->scale = scale;
  auto* universal = go->AddComponent<ui::KitUniversalSprite>();
  universal->_sprite = sprite;
  return universal;
}

engine::GameObject* BuildPopupsCamera(engine::Transform* parent) {
  auto* root = PopupContentChild("PopupsCamera", parent);
  auto* manager = root->AddComponent<ui::PopupManager>();

  // The camera sits at the root's origin looking along +z: popups lie at z 80, 75, 70...,
  // the dimmer and the blocking collider behind them, so a popup's buttons are hit first.
  auto* camObject = PopupContentChild("PopupCamera", &root->transform());
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->depth = 100;
  camera->cullingMask = 1u << kLayer;
  // Half the view's height, so the view is 10 units high.
  camera->orthographicSize = 5;
  auto* popupCamera = camObject->AddComponent<ui::PopupCamera>();
  popupCamera->camera = camera;

  // Starts fully transparent. At z 95 it has to stay farther than the farthest popup, at 80, or it
  // would cover that popup; 60 units is six times the view's height, which leaves room for wide
  // screens.
  auto* dimmer = PopupContentChild("Dummy", &camObject->transform(), {0, 0, 95});
  popupCamera->dummySprite = AddUniversalSprite(dimmer, {0, 0, 0, 0}, {60, 60, 1});

  auto* blocker = PopupContentChild("BlockCollider", &camObject->transform(), {0, 0, 98});
  auto* collider = blocker->AddComponent<engine::BoxCollider>();
  collider->SetSize({200, 200, 1});
  // Off at the start, so it holds back no touches until something enables it. The box is 1 deep,
  // so its front face is at 97.5, still behind the dimmer.
  collider->SetEnabled(false);
  popupCamera->dummyCollider = collider;

  // Hidden tester buttons in the top corners, seen through a camera of their own that stays
  // on while no popup shows, in front of every popup; each 0.3 units (3 % of the view's
  // height) square.
  auto* testerCamObject = PopupContentChild("TesterButtonsCamera", &root->transform());
  // PopupContentChild has just put this object on the popups layer, so the layer is replaced here
  // and again for each button. Without that the popup camera would draw the buttons and the tester
  // camera would miss them.
  testerCamObject->layer = kTesterButtonsLayer;
  auto* testerCamera = testerCamObject->AddComponent<engine::Camera>();
  // One above the popup camera's 100, so this view is drawn after it and lands on top.
  testerCamera->depth = 101;
  testerCamera->cullingMask = 1u << kTesterButtonsLayer;
  testerCamera->orthographicSize = 5;
  auto testerButton = [&](const char* name, kit::AnchorPoint corner, engine::Vector2 offset) {
    auto* button = PopupContentChild(name, &testerCamObject->transform(), {0, 0, 1});
    button->layer = kTesterButtonsLayer;
    button->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 1});
    button->AddComponent<kit::UIItem>();
    auto* anchor = button->AddComponent<kit::CameraAnchor>();
    anchor->anchorPoint = corner;
    anchor->offset = offset;
    anchor->SetAnchorCamera(testerCamera);
    return button;
  };
  // The offsets point inwards from each corner: right and down from the upper left, left and down
  // from the upper right.
  testerButton("DebugPanelActivationButton", kit::AnchorPoint::UpperLeft, {15, -15})
      ->AddComponent<services::DebugPanelActivationButton>();
  testerButton("MediationTestSuiteShowButton", kit::AnchorPoint::UpperRight, {-15, -15})
      ->AddComponent<ads::mediation::MediationTestSuiteShowButton>();

  // The manager was added before the camera existed, so the link between them is made at the end.
  manager->_popupCamera = popupCamera;
  return root;
}

engine::GameObject* BuildWindowPopup(engine::Transform* parent) {
  auto* root = PopupContentChild("WindowPopup", parent);
  auto* window = PopupContentChild("Window", &root->transform());
  AddUniversalSprite(window, engine::Color::white(), {8, 6, 1});
  auto* screen = root->AddComponent<ui::PopupScreenWindow>();
  screen->_settings._popupType = ui::PopupType::window;
  screen->_window = window;
  // The button is a child of the window, not of the root, so it travels with the window as it
  // slides.
  screen->_closeButton = MakePopupCloseButton(&window->transform());
  // The window reaches 4 by 3 from its centre. The 1.5-unit touch area around (3.5, 2.5) runs to
  // (4.25, 3.25), a quarter unit past the corner, and z -1 puts it in front of the window's
  // picture.
  screen->_closeButton->transform().SetLocalPosition({3.5f, 2.5f, -1});
  screen->_isShowSound = true;
  screen->_isHideSound = true;
  return root;
}

engine::GameObject* BuildFullscreenPopup(engine::Transform* parent) {
  auto* root = PopupContentChild("FullscreenPopup", parent);
  auto* screen = root->AddComponent<ui::PopupScreenFullscreen>();
  screen->_settings._popupType = ui::PopupType::fullscreen;

  auto* bg = PopupContentChild("Background", &root->transform(), {0, 0, 2});
  screen->_mainBG.emplace_back(AddUniversalSprite(bg, {0.2f, 0.6f, 0.9f, 1}, {40, 40, 1}));

  auto* panel = PopupContentChild("Panel", &root->transform());
  // Only the panel is listed here: the icon and title are its children, so they follow its scale,
  // and each is also listed in its own collection below.
  screen->_elems.emplace_back(panel);
  auto* icon = PopupContentChild("Icon", &panel->transform(), {0, 1, 0});
  screen->_sprites.emplace_back(icon->AddComponent<kit::Sprite>());
  auto* title = PopupContentChild("Title", &panel->transform(), {0, 3, 0});
  auto* label = title->AddComponent<kit::Label>();
  label->alignment = kit::TextAlignment::Center;
  auto* localized = title->AddComponent<ui::LocalizationLabel>();
  // One label serves two owners: the localiser looks after its text by key, and the screen keeps
  // it in `_labels`.
  localized->_labels = {label};
  localized->_key = kGenericPopupTitleKey;
  screen->_labels.emplace_back(label);

  // Attached to the root rather than the panel, so the panel's growth neither moves nor scales it.
  // Its touch area reaches y 4.75, inside the view's half height of 5.
  screen->_closeButton = MakePopupCloseButton(&root->transform());
  screen->_closeButton->transform().SetLocalPosition({4, 4, -1});
  return root;
}

}  // namespace

engine::GameObject* MakePopupObject(const std::string& name, engine::Transform* parent, engine::Vector3 position) {
  return PopupContentChild(name.c_str(), parent, position);
}

engine::GameObject* MakePopupText(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                  const std::string& key, float size) {
  engine::GameObject* go = MakeLocalizedText(name, parent, position, key, size);
  // MakeLocalizedText is not told of the popups layer, so it is set afterwards. Only this object
  // is changed, not any children it may have.
  go->layer = kLayer;
  return go;
}

// Adds a touch area but no picture, and leaves the button at the parent's origin; the caller sets
// its position.
engine::GameObject* MakePopupCloseButton(engine::Transform* parent) {
  auto* button = PopupContentChild("CloseButton", parent);
  button->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1});
  button->AddComponent<kit::UIItem>();
  button->AddComponent<ui::PopupCloseButton>();
  return button;
}

void RegisterPopupContent() {
  engine::Templates::Register(kPopupsCameraPath, engine::Template{"PopupsCamera", BuildPopupsCamera});
  engine::Templates::Register(kGenericWindowPopupPath, engine::Template{"WindowPopup", BuildWindowPopup});
  engine::Templates::Register(kGenericFullscreenPopupPath, engine::Template{"FullscreenPopup", BuildFullscreenPopup});
}

}  // namespace content

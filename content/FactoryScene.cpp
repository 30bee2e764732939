#include "content/CrosspromoContent.h"
#include "content/FactoryScene.h"

#include <optional>
#include <string>

#include "content/ContentObjects.h"
#include "content/FactoryDecorPanel.h"
#include "content/FactoryLastPhases.h"
#include "content/FactoryPhases.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/CharacterTobbin.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryDecorWinderAnimation.h"
#include "factory/FactoryGUIHider.h"
#include "factory/FactoryGamePanelColorButton.h"
#include "factory/FactoryInstaller.h"
#include "factory/FactoryLamp.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePanelController.h"
#include "factory/FactoryGamePanelCookingDough.h"
#include "factory/FactoryGamePhaseBehavior.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/FactoryInputController.h"
#include "kit/Sprite.h"
#include "media/Animator.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "crosspromo/SmallIconButton.h"
#include "physics/Collider.h"
#include "ui/BackButtonInstallerFixed.h"
#include "ui/CommonPopupInstaller.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using factory::FactoryGamePhase;

GameObject* Make(const std::string& name, GameObject* parent = nullptr, Vector3 position = {}) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(position);
  return go;
}

engine::Camera* MakeCamera() {
  GameObject* go = Make(kFactoryCameraName, nullptr, {0, 0, -200});
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  return camera;
}

void MakeConveyor() {
  GameObject* go = Make("FactoryConveyor");
  auto* conveyor = go->AddComponent<factory::FactoryConveyor>();
  conveyor->_speed = 6;
  conveyor->_startStopTime = 2;
  // Far layers scroll slower than the floor the cake rides on.
  GameObject* world = Make("World", go, {0, 0, 10});
  conveyor->_moveWorldLayers = {
      {"Back wall", Make("BackWall", world, {0, 2, 20}), 0.3f, 24},
      {"Machines", Make("Machines", world, {0, 0, 10}), 0.6f, 20},
      {"Floor", Make("Floor", world, {0, -3, 0}), 1.0f, 12},
  };
  GameObject* belt = Make("Belt", go, {0, -2.5f, 1});
  conveyor->_moveConveyorLayers = {
      {"Belt top", Make("BeltTop", belt), 1.0f, 4},
      {"Belt rollers", Make("BeltRollers", belt, {0, -0.4f, 0}), 1.0f, 2},
  };
  for (float x : {-6.0f, -2.0f, 2.0f, 6.0f}) conveyor->_gears.emplace_back(Make("Gear", belt, {x, -0.8f, -0.1f}));
}

factory::FactoryGoToNextPhaseButton* MakeNextButton(GameObject* gui) {
  // The anchor sits at the right of the view (also on square screens), above the panels so it
  // never covers a panel's items; the button rests above the screen.
  GameObject* anchor = Make("NextStepAnchor", gui, {3.6f, -1.4f, -5});
  GameObject* go = Make("FactoryGoToNextPhaseButton", anchor, {0, 10, 0});
  go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 1});
  go->AddComponent<kit::UIItem>();
  GameObject* off = Make("ButtonOff", go);
  off->AddComponent<kit::Sprite>();
  GameObject* on = Make("ButtonOn", go);
  on->AddComponent<kit::Sprite>();
  on->SetActive(false);
  GameObject* shadow = Make("Shadow", go, {0.1f, -0.1f, 0.1f});
  auto* shadowSprite = shadow->AddComponent<kit::Sprite>();
  shadowSprite->SetAlpha(0);
  auto* button = go->AddComponent<factory::FactoryGoToNextPhaseButton>();
  button->_buttonOff = off;
  button->_buttonOn = on;
  button->_shadow = shadowSprite;
  return button;
}

/// With a colour set, each button shows its colour of that set on a "Color" sprite.
void MakeColorButtons(factory::FactoryGamePanelColor& panel, std::optional<factory::FactoryColorsSet> set = {}) {
  for (int i = 0; i <= 7; ++i) {
    const auto id = static_cast<factory::FactoryColorsId>(i);
    GameObject* go = Make(std::string(kFactoryColorButtonPrefix) + std::string(factory::EnumName(id)), panel._panel.get(),
                          {-4.2f + 1.2f * static_cast<float>(i), 0, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({1.1f, 1.1f, 1});
    go->AddComponent<kit::UIItem>();
    kit::Sprite* off = MakeSprite("ButtonOff", &go->transform());
    kit::Sprite* on = MakeSprite("ButtonOn", &go->transform());
    on->gameObject().SetActive(false);
    kit::Sprite* lock = MakeSprite("Lock", &go->transform(), {0.4f, -0.4f, -0.1f});
    lock->gameObject().SetActive(false);
    if (set)
      if (const auto* row = factory::FactoryGameConroller::ColorsDictionary().GetColor(*set, id))
        MakeSprite("Color", &go->transform(), {0, 0, -0.05f})->color = row->Color();
    auto* button = go->AddComponent<factory::FactoryGamePanelColorButton>();
    button->_panel = &panel;
    button->_colorId = id;
    button->_buttonOff = &off->gameObject();
    button->_buttonOn = &on->gameObject();
    button->lockObject = &lock->gameObject();
  }
}

template <class P>
P* MakePanel(const std::string& name, GameObject* parent) {
  GameObject* go = Make(name, parent);
  auto* panel = go->AddComponent<P>();
  // Out of view until its phase shows it.
  panel->_panel = Make(name + "Slide", go, {0, factory::FactoryGamePanel::HiddenY, 0});
  return panel;
}

void MakePanels(GameObject* gui, factory::FactoryGoToNextPhaseButton* nextButton) {
  GameObject* go = Make("FactoryGamePanelController", gui, {0, -3.8f, -4});
  auto* controller = go->AddComponent<factory::FactoryGamePanelController>();
  auto* dough = MakePanel<factory::FactoryGamePanelCookingDough>("IngredientsPanel", go);
  auto* flasks = MakePanel<factory::FactoryGamePanel>("FlasksPanel", go);
  auto* forms = MakePanel<factory::FactoryGamePanel>("FormsPanel", go);
  auto* colors = MakePanel<factory::FactoryGamePanelColor>("ColorsPanel", go);
  colors->_nextBtn = nextButton;
  MakeColorButtons(*colors, factory::FactoryColorsSet::glaze);
  // Filling has a panel of its own: its exit destroys it, and the glaze and box phases still
  // need the shared one.
  auto* filling = MakePanel<factory::FactoryGamePanelColor>(kFactoryFillingPanelName, go);
  filling->_nextBtn = nextButton;
  MakeColorButtons(*filling, factory::FactoryColorsSet::filling);
  auto* strews = MakePanel<factory::FactoryGamePanel>("StrewsPanel", go);
  auto* patterns = MakePanel<factory::FactoryGamePanel>("PatternsPanel", go);
  controller->_panelsData = {
      {FactoryGamePhase::doughCooking, dough},     {FactoryGamePhase::doughColor, flasks},
      {FactoryGamePhase::doughForm, forms},        {FactoryGamePhase::filling, filling},
      {FactoryGamePhase::glaze, colors},           {FactoryGamePhase::strew, strews},
      {FactoryGamePhase::boxCase, colors},         {FactoryGamePhase::boxPattern, patterns},
      {FactoryGamePhase::boxPatternColor, colors}, {FactoryGamePhase::boxRibbon, colors},
  };
  AddDecorPanel(*go, *controller);
}

void MakeCake() {
  // The dough root holds the dough piece and, until a form is chosen, the cake itself; the
  // form goes under the root and the cake under the form, so the root is never inside the cake.
  GameObject* root = Make(kFactoryDoughRootName, nullptr, {0, -1.2f, 0});
  GameObject* piece = Make("DoughPiece", root);
  kit::Sprite* dough = MakeSprite("Dough", &piece->transform());
  kit::Sprite* shade = MakeSprite("DoughShade", &piece->transform(), {0, -0.1f, -0.01f});
  GameObject* go = Make(kFactoryCakeName, root);
  go->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 1});
  auto* cake = go->AddComponent<factory::FactoryCake>();
  cake->_doughSprites = {dough, shade};
  cake->_doughRootTransform = root;
  cake->_doughPiece = piece;
}

void MakeLamp() {
  // Off until the dough is being cooked.
  GameObject* go = Make("FactoryLamp", nullptr, {0, 3.5f, 2});
  auto* lamp = go->AddComponent<factory::FactoryLamp>();
  lamp->_light = MakeSprite("Light", &go->transform(), {}, 0);
  lamp->_conveyorLightSpot = MakeSprite("ConveyorLightSpot", &go->transform(), {0, -5.5f, 0.5f}, 0);
  lamp->_shadows = {MakeSprite("ShadowLeft", &go->transform(), {-5, -5.6f, 0.6f}),
                    MakeSprite("ShadowRight", &go->transform(), {5, -5.6f, 0.6f})};
}

void MakeDecorWinder() {
  GameObject* go = Make("FactoryDecorWinder", nullptr, {-6, 2.5f, 15});
  auto* winder = go->AddComponent<factory::FactoryDecorWinderAnimation>();
  winder->_rotatingElement = &MakeSprite("Wheel", &go->transform())->gameObject();
  winder->_animCurve = tween::Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // slow at both ends
}

void MakeGuiHider(GameObject* gui) {
  // The factory's sign: lifted out of view as the run starts.
  GameObject* go = Make("FactorySign", gui, {0, 3.2f, -2});
  MakeSprite("Sign", &go->transform());
  auto* hider = go->AddComponent<factory::FactoryGUIHider>();
  hider->_transform = go;
  hider->_hiddenPos = {0, 12, -2};
  hider->_hideOnComplete = true;
}

void MakeGuide(GameObject* gui) {
  GameObject* go = Make(kFactoryGuideName, gui, {0, 0, -3});
  auto* guide = go->AddComponent<factory::CharacterTobbin>();
  auto* animator = go->AddComponent<engine::Animator>();
  animator->AddState({"idle", 1, true, ""});
  animator->AddState({"right", 1, false, "idle"});
  animator->AddState({"wrong", 1, false, "idle"});
  animator->AddTriggerTransition("right", "right");
  animator->AddTriggerTransition("wrong", "wrong");
  // Narrow screens show less width: the guide stands closer to the middle there.
  guide->_4x3wp = Make("4x3wp", go, {-4.6f, -1.2f, 0});
  guide->_16x9wp = Make("16x9wp", go, {-6.8f, -1.2f, 0});
  GameObject* figure = Make("Character", go);
  MakeSprite("Tobbin", &figure->transform());
  guide->_character = figure;
  guide->_taskPreviewWp = Make("TaskPreviewWp", figure, {0.6f, 2.6f, -0.5f});
  guide->_joyIcon = MakeSprite("JoyIcon", &figure->transform(), {1.4f, 2.2f, -0.6f}, 0);
  guide->_sadIcon = MakeSprite("SadIcon", &figure->transform(), {1.4f, 2.2f, -0.6f}, 0);
}

}  // namespace

void BuildFactoryScene(engine::SceneBuilder& builder) {
  engine::Camera* camera = MakeCamera();

  GameObject* input = Make("FactoryInputController");
  input->AddComponent<factory::FactoryInputController>()->_mainCamera = camera;

  MakeConveyor();
  MakeCake();
  MakeLamp();
  MakeDecorWinder();

  auto* installer = Make("FactoryInstaller")->AddComponent<factory::FactoryInstaller>();
  installer->_toolsParent = Make(kFactoryToolsParentName);

  // Screen elements ride with the camera, so they stay in view while it moves.
  GameObject* gui = Make(kFactoryGuiName, &camera->gameObject(), {0, 0, 100});
  factory::FactoryGoToNextPhaseButton* nextButton = MakeNextButton(gui);
  MakePanels(gui, nextButton);
  MakeGuiHider(gui);

  // Before the run controller: the guide makes the order when none was handed over, and
  // components start in creation order.
  MakeGuide(gui);

  GameObject* controllerObject = Make(kFactoryControllerName);
  auto* controller = controllerObject->AddComponent<factory::FactoryGameConroller>();
  controller->_mainCamera = &camera->gameObject();
  GameObject* smallIcon = MakeSmallIconButton(gui);
  smallIcon->transform().SetLocalPosition({-3.5f, 3.5f, -5});
  controller->_smallIconButton = smallIcon->GetComponent<plexa::SmallIconButton>();
  AddFirstFactoryPhases(*controller);
  AddLastFactoryPhases(*controller);

  builder.AddInstaller([installer = engine::Ref<factory::FactoryInstaller>(installer)](di::Container& c) {
    if (installer) installer->InstallBindings(c);
    // The scene's own popup factory, so the tablet opens through this scene's container.
    ui::CommonPopupInstaller::Install(c);
    // Nothing reopens the tablet that ends a run, so the back key leaves it open.
    ui::BackButtonInstallerFixed().InstallBindings(c);
  });
}

}  // namespace content

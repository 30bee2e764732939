/*
 * Builds the city scene's object tree in code and hands its parts to the city controller through
 * public fields. It starts from the empty scene for the level, then adds a world camera, a
 * scrolling map and the controller. Task buttons, houses, the factory, the car and the clouds hang
 * under the map's content object, so they scroll together, while the star counter hangs under the
 * camera and stays in place. The controller is created before the buttons and houses because the
 * loops append to its lists.
 */
#include "content/CityScene.h"

#include <string>

#include "content/ContentObjects.h"
#include "content/EmptyScenes.h"
#include "delivery/CityCar.h"
#include "delivery/CityCloudAnimation.h"
#include "delivery/CityController.h"
#include "delivery/CityFactoryAnimation.h"
#include "delivery/CityHouse.h"
#include "delivery/CityHouseDarker.h"
#include "delivery/CityTaskButton.h"
#include "delivery/CurrencyController.h"
#include "delivery/StarsCurrencyView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "kit/Label.h"
#include "kit/ScrollableArea.h"
#include "kit/UIItem.h"
#include "media/ParticleSystem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// Used for both the scroll length and the ground sprite, so the two stay equal when it changes.
constexpr float kMapLength = 40;
// Prices from free to dear along the street; the cheapest opens with the first stars.
constexpr int kHousePrices[] = {0, 10, 25, 45, 70, 100};

// Builds one task button with its preview point, corner and star label, and wires them to the
// component. The caller picks the id: the street uses 0 to 2 and the houses 10 to 15, so adding
// more than ten street buttons would make ids collide.
delivery::CityTaskButton* TaskButton(const std::string& name, engine::Transform* parent, Vector3 pos, int id) {
  GameObject* go = MakeObject(name, parent, pos);
  // Scale zero hides the button and its children while the object stays active; it has to be
  // scaled up before it can be seen.
  go->transform().SetLocalScale({0, 0, 0});
  go->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1});
  go->AddComponent<kit::UIItem>();
  auto* button = go->AddComponent<delivery::CityTaskButton>();
  button->_buttonId = id;
  button->_previewWp = MakeObject("PreviewPoint", &go->transform(), {0, 0.3f, -0.1f});
  button->_corner = MakeSprite("Corner", &go->transform(), {0.6f, 0.6f, -0.1f});
  // The label and its background sit under this one object, so the star count can be shown or
  // hidden as a whole.
  GameObject* stars = MakeObject("Stars", &go->transform(), {0, -0.6f, -0.1f});
  button->_starsObject = stars;
  button->_textBgSprite = MakeSprite("LabelBackground", &stars->transform());
  button->_txtLabel = MakeObject("Label", &stars->transform(), {0, 0, -0.05f})->AddComponent<kit::Label>();
  return button;
}

}  // namespace

void BuildCityScene(engine::SceneBuilder& builder) {
  BuildEmptyScene(builder, core::LevelId::City);

  GameObject* cameraObject = MakeObject("WorldCamera", nullptr, {0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->depth = -1;
  // Only bit 0 is set, so this camera draws layer 0 and leaves out objects on other layers, such
  // as those of the popups.
  camera->cullingMask = 1u;
  GameObject* map = MakeObject("WorldScrollableArea", nullptr);
  auto* areaCollider = map->AddComponent<engine::BoxCollider>();
  // The width of 18 matches the visible length given to the scroll area below; change both
  // together.
  areaCollider->SetSize({18, 10, 1});
  auto* areaItem = map->AddComponent<kit::UIItem>();
  GameObject* mapContent = MakeObject("WorldContent", &map->transform());
  auto* area = map->AddComponent<kit::ScrollableArea>();
  area->contentContainer = mapContent;
  area->backgroundButton = areaItem;
  area->SetContentLength(kMapLength);
  area->SetVisibleAreaLength(18);
  // The centre is at x 40 / 2 - 9 = 11, so the ground starts at -9, the left edge of an 18-wide
  // view centred on 0. Depth 5 puts it behind the rest of the map.
  MakeSprite("Ground", &mapContent->transform(), {kMapLength / 2 - 9, 0, 5})->scale = {kMapLength, 10, 1};

  GameObject* controllerObject = MakeObject("CityController", nullptr);
  auto* city = controllerObject->AddComponent<delivery::CityController>();
  city->_worldCamera = camera;
  city->_worldScrollableArea = area;
  city->_worldScrollableAreaContent = mapContent;
  city->_worldScrollableAreaCollider = areaCollider;

  for (int i = 0; i < 3; ++i)
    city->_taskButtons.emplace_back(
        TaskButton("TaskButton" + std::to_string(i), &mapContent->transform(), {-4 + 4.0f * i, -2.5f, -0.5f}, i));
  // The houses are added in price order, 5 units apart and 3 wide, which leaves a gap of 2 between
  // neighbours.
  for (size_t i = 0; i < std::size(kHousePrices); ++i) {
    const float x = 9 + 5.0f * static_cast<float>(i);
    GameObject* go = MakeObject("House" + std::to_string(i), &mapContent->transform(), {x, 1, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({3, 3, 1});
    go->AddComponent<kit::UIItem>();
    auto* house = go->AddComponent<delivery::CityHouse>();
    house->price = kHousePrices[i];
    // Each house holds two looks as sibling objects. It starts with the locked one showing and the
    // unlocked one switched off, and the darker component sits on the locked one alone.
    GameObject* locked = MakeObject("Locked", &go->transform());
    MakeSprite("House", &locked->transform())->scale = {3, 3, 1};
    locked->AddComponent<delivery::CityHouseDarker>();
    GameObject* unlocked = MakeObject("Unlocked", &go->transform());
    MakeSprite("House", &unlocked->transform())->scale = {3, 3, 1};
    unlocked->SetActive(false);
    house->_locked = locked;
    house->_unlocked = unlocked;
    house->_priceTxt = MakeObject("Price", &go->transform(), {0, -1.8f, -0.1f})->AddComponent<kit::Label>();
    house->_taskButton = TaskButton("HouseTaskButton" + std::to_string(i), &go->transform(), {0, 2, -0.5f},
                                    10 + static_cast<int>(i));
    city->_houses.emplace_back(house);
  }

  GameObject* factory = MakeObject("FactoryBuilding", &mapContent->transform(), {-6, 1.5f, 0});
  MakeSprite("Building", &factory->transform())->scale = {4, 4, 1};
  auto* factoryAnimation = factory->AddComponent<delivery::CityFactoryAnimation>();
  factoryAnimation->smoke = MakeObject("Smoke", &factory->transform(), {1, 2.5f, -0.1f})->AddComponent<engine::ParticleSystem>();
  factoryAnimation->startDelay = 0.5f;
  city->_completeCakeFactoryWp = MakeObject("CompleteCakeFactoryPoint", &factory->transform(), {0, -1.5f, -0.2f});

  // The start position comes from the controller's own constant, so the scene and the controller
  // agree on where the car's home is.
  GameObject* carObject = MakeObject("CityCar", &mapContent->transform(), {delivery::CityController::CarHomeX, -3.5f, -0.3f});
  auto* car = carObject->AddComponent<delivery::CityCar>();
  GameObject* carCase = MakeObject("CarCase", &carObject->transform());
  MakeSprite("Body", &carCase->transform())->scale = {2.5f, 1.2f, 1};
  car->_carCase = carCase;
  // The wheels hang under the car itself and not under its case, so moving the case leaves them
  // where they are.
  for (float wx : {-0.8f, 0.8f}) {
    GameObject* wheel = MakeObject("Wheel", &carObject->transform(), {wx, -0.6f, -0.1f});
    MakeSprite("Tyre", &wheel->transform())->scale = {0.6f, 0.6f, 1};
    car->_wheels.emplace_back(wheel);
  }
  car->_taskWp = MakeObject("TaskPoint", &carCase->transform(), {0, 0.8f, -0.1f});
  // The controller and the car share one point, and as a child of the case it follows the body.
  city->_completeCakeCarWp = car->_taskWp;
  city->_car = car;

  for (int i = 0; i < 3; ++i) {
    GameObject* cloud = MakeObject("Cloud" + std::to_string(i), &mapContent->transform(), {-8 + 12.0f * i, 3.5f - 0.4f * i, 2});
    MakeSprite("Cloud", &cloud->transform())->scale = {3, 1.5f, 1};
    cloud->AddComponent<delivery::CityCloudAnimation>()->moveDistance = 12;
  }
  city->_celebration = MakeObject("Celebration", &mapContent->transform())->AddComponent<engine::ParticleSystem>();
  city->_celebration->loop = false;

  // Local z 10 under a camera at z -10 puts the counter at world z 0.
  GameObject* starsObject = MakeObject("StarsView", &cameraObject->transform(), {-7, 4, 10});
  starsObject->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 1});
  starsObject->AddComponent<kit::UIItem>();
  auto* stars = starsObject->AddComponent<delivery::StarsCurrencyView>();
  stars->_currencyLabel = MakeObject("Count", &starsObject->transform(), {0.3f, 0, -0.1f})->AddComponent<kit::Label>();
  MakeSprite("Star", &starsObject->transform(), {-0.5f, 0, -0.1f});
  city->_starsView = stars;
  // Found by tag, so the tag must be the currency controller's constant. It has the same x as the
  // star sprite.
  MakeObject("CoinsEndPoint", &starsObject->transform(), {-0.5f, 0, 0})->tag = delivery::CurrencyController::EndPointTag;
}

}  // namespace content

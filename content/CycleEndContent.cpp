/*
 * Builds two object trees in code and registers them as templates: the popup that ends a cycle and
 * a set of stars for a currency animation. Each builder takes the parent to attach to and returns
 * the root of a new tree. It adds the components and fills their fields with pointers to the
 * children, which is how the popup reaches its window, icons and button. Pieces that appear later
 * start at zero scale, inactive, or both.
 */
#include "content/CycleEndContent.h"

#include <string>

#include "content/ContentObjects.h"
#include "delivery/CurrencyController.h"
#include "delivery/CurrencyReceiptAnimation.h"
#include "delivery/EndGameCharsIcons.h"
#include "delivery/GnashlingController.h"
#include "delivery/IdNames.h"
#include "delivery/PopupGameEnd.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "ui/PopupCamera.h"
#include "ui/PopupCloseButton.h"

namespace content {

namespace {

using engine::GameObject;

constexpr int kCycleEndLayer = ui::PopupCamera::PopupsLayer;

// A null parent gives an object without a parent. The popup layer is set on this object alone, so
// each child has to be given it as well.
GameObject* Child(const std::string& name, GameObject* parent, engine::Vector3 pos = {}) {
  GameObject* go = MakeObject(name, parent ? &parent->transform() : nullptr, pos);
  go->layer = kCycleEndLayer;
  return go;
}

const core::ClientsId kClients[] = {core::ClientsId::Mamwell, core::ClientsId::Gnashlings, core::ClientsId::Padrick,
                                    core::ClientsId::Nessa, core::ClientsId::Tolly};

GameObject* BuildEndGame(engine::Transform* parent) {
  GameObject* root = MakeObject("PopupGameEnd", parent);
  root->layer = kCycleEndLayer;
  auto* screen = root->AddComponent<delivery::PopupGameEnd>();
  screen->_settings._popupType = ui::PopupType::window;
  // The window grows in place: its hidden position is its shown one.
  GameObject* window = Child("Window", root);
  window->transform().SetLocalScale({0, 0, 0});
  screen->_window = window;
  screen->_hiddenPos = screen->_showedPos;
  MakeSprite("Frame", &window->transform(), {0, 0, 1})->scale = {14, 8, 1};
  for (size_t i = 0; i < std::size(kClients); ++i) {
    const core::ClientsId client = kClients[i];
    // The icons stand at x = -5, -2.5, 0, 2.5 and 5, centred on the window. A sixth client would
    // land at 7.5 and leave the row off centre.
    GameObject* go = Child("EndGameIcon" + delivery::IdName(client), window, {-5 + 2.5f * static_cast<float>(i), 0.5f, -0.1f});
    auto* icon = go->AddComponent<delivery::EndGameCharsIcons>();
    icon->_clientId = client;
    GameObject* happy = Child("Happy", go);
    MakeSprite("Face", &happy->transform());
    GameObject* sad = Child("Sad", go);
    MakeSprite("Face", &sad->transform());
    icon->_happyFace.emplace_back(happy);
    icon->_sadFace.emplace_back(sad);
    // This client is a group: its three extra faces share one position and are told apart by
    // _gnashlingId.
    if (client == core::ClientsId::Gnashlings)
      for (core::GnashlingsId id : {core::GnashlingsId::red, core::GnashlingsId::brown, core::GnashlingsId::blue}) {
        GameObject* face = Child("Face" + delivery::IdName(id), go, {0, 0, -0.05f});
        face->AddComponent<delivery::GnashlingController>()->_gnashlingId = id;
      }
    GameObject* complete = Child("CompleteIcon", go, {0.6f, -0.6f, -0.2f});
    MakeSprite("Mark", &complete->transform());
    complete->SetActive(false);
    icon->_iconComplete = complete;
    screen->_endGameCharsIcons.emplace_back(icon);
  }
  GameObject* button = Child(kEndGameContinueName, window, {5, -3, -1});
  // Scaled to zero separately from the window, so growing the window alone does not reveal the
  // button.
  button->transform().SetLocalScale({0, 0, 0});
  button->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1});
  button->AddComponent<kit::UIItem>();
  button->AddComponent<kit::Sprite>();
  button->AddComponent<ui::PopupCloseButton>();
  screen->_transitionButton = button;
  return root;
}

GameObject* BuildStarReceipt(engine::Transform* parent) {
  GameObject* root = MakeObject("StarReceiptPrefab", parent);
  auto* animation = root->AddComponent<delivery::CurrencyReceiptAnimation>();
  // The stars are made in advance, Star0 to Star9. Each is both inactive and at zero scale, so
  // showing one takes both an activation and a new scale.
  for (int i = 0; i < kStarReceiptStars; ++i) {
    GameObject* star = MakeObject("Star" + std::to_string(i), &root->transform());
    star->AddComponent<kit::Sprite>();
    star->transform().SetLocalScale({0, 0, 0});
    star->SetActive(false);
    animation->_curElements.emplace_back(star);
  }
  return root;
}

}  // namespace

// Path and object name differ for the popup: it is registered as "Popups/PopupEndGame", while its
// root object is called "PopupGameEnd".
void RegisterCycleEndContent() {
  engine::Templates::Register(kEndGamePath, engine::Template{"PopupGameEnd", BuildEndGame});
  engine::Templates::Register(delivery::CurrencyController::StarsReceiptPrefabPath,
                              engine::Template{"StarReceiptPrefab", BuildStarReceipt});
}

}  // namespace content

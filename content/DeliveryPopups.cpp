/*
 * Builds the delivery popups in code, namely two full-screen tablets and the window that ends a
 * run, together with a figure for each client, and registers them as templates. A builder creates
 * the root, adds the popup component, then makes the children and stores pointers to them in the
 * component's fields. The tablets share TabletFrame, and small helpers give objects their layer,
 * sprite and touch area. Two of the popups also carry a camera of their own that draws a single
 * extra layer.
 */
#include "content/DeliveryPopups.h"

#include <string>

#include "content/CrosspromoContent.h"

#include "delivery/ClientButton.h"
#include "delivery/ClientConfig.h"
#include "delivery/ClientController.h"
#include "delivery/ControllerPulseObject.h"
#include "delivery/GnashlingController.h"
#include "delivery/IdNames.h"
#include "delivery/PathFormat.h"
#include "delivery/PopupPeopleTablet.h"
#include "delivery/PopupRunnerEnd.h"
#include "delivery/PopupTabletCharacterButton.h"
#include "delivery/PopupZindlesTablet.h"
#include "delivery/PulseObject.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "media/ParticleSystem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "crosspromo/BaseCrosspromoIconButton.h"
#include "ui/KitUniversalSprite.h"
#include "ui/PopupCamera.h"
#include "ui/PopupCloseButton.h"

namespace content {

namespace {

using core::ClientsId;
using core::GnashlingsId;
using core::ZindlesId;
using engine::GameObject;
using engine::Vector3;

constexpr int kDeliveryLayer = ui::PopupCamera::PopupsLayer;

// The layer is set explicitly and defaults to the popup layer, even when the parent is on another
// one. A child meant for the preview or box camera therefore needs its layer passed in.
GameObject* DeliveryChild(const std::string& name, GameObject* parent, Vector3 pos = {}, int layer = kDeliveryLayer) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->layer = layer;
  go->transform().SetLocalPosition(pos);
  return go;
}

// Used for the roots: it takes the parent transform a template builder receives and sets no
// position.
GameObject* ChildAt(const std::string& name, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = kDeliveryLayer;
  return go;
}

// The scale goes to the sprite and not to the transform, so children of the object are not
// stretched with the picture.
kit::Sprite* Sprite(GameObject* go, Vector3 scale = {1, 1, 1}) {
  auto* s = go->AddComponent<kit::Sprite>();
  s->scale = scale;
  return s;
}

// The collider is added first, so it is already there when the UIItem is created. The item is
// returned for callers that need to link to it.
kit::UIItem* Touchable(GameObject* go, Vector3 size) {
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  return go->AddComponent<kit::UIItem>();
}

/// The full-screen tablet's frame: a background that fades in and a panel that grows.
GameObject* TabletFrame(ui::PopupScreenFullscreen& screen, GameObject* root) {
  // Fills the fields of the shared base class, so the popup component must exist before this call.
  // The caller hangs its buttons on the returned panel.
  screen._settings._popupType = ui::PopupType::fullscreen;
  GameObject* bg = DeliveryChild("Background", root, {0, 0, 2});
  auto* sprite = Sprite(bg, {40, 40, 1});
  auto* universal = bg->AddComponent<ui::KitUniversalSprite>();
  universal->_sprite = sprite;
  // The popup's background list takes the universal wrapper, which has to be linked to its sprite
  // first.
  screen._mainBG.emplace_back(universal);
  GameObject* panel = DeliveryChild("Panel", root);
  screen._elems.emplace_back(panel);
  return panel;
}

const core::ZindlesId kDeliverers[] = {core::ZindlesId::Dorrit, core::ZindlesId::Quilla, core::ZindlesId::Brannock, core::ZindlesId::Vellin,
                                 core::ZindlesId::Oskett, core::ZindlesId::Mirri,  core::ZindlesId::Pavvo,    core::ZindlesId::Grumbel};
// Used twice: for the buttons on the people tablet, from left to right, and for the client figures
// registered at the end. A new entry affects both.
const core::ClientsId kTabletClients[] = {core::ClientsId::Mamwell, core::ClientsId::Gnashlings, core::ClientsId::Padrick, core::ClientsId::Nessa,
                              core::ClientsId::Tolly};
const core::GnashlingsId kFaces[] = {core::GnashlingsId::red, core::GnashlingsId::brown, core::GnashlingsId::blue};

GameObject* BuildZindlesTablet(engine::Transform* parent) {
  GameObject* root = ChildAt("PopupZindlesTablet", parent);
  auto* screen = root->AddComponent<delivery::PopupZindlesTablet>();
  GameObject* panel = TabletFrame(*screen, root);
  for (size_t i = 0; i < std::size(kDeliverers); ++i) {
    // Two rows of four. Index 5 gives column 1, so x = -5.25 + 3.5 = -1.75, and the lower row, y =
    // -1.75. A ninth entry would land on top of index 4.
    const float x = -5.25f + 3.5f * static_cast<float>(i % 4);
    const float y = i < 4 ? 1.75f : -1.75f;
    GameObject* go = DeliveryChild("ZindleButton" + delivery::IdName(kDeliverers[i]), panel, {x, y, 0});
    Touchable(go, {3, 3, 1});
    Sprite(DeliveryChild("Figure", go));
    // The free and ads icons share one spot and are both active when built, so they overlap until
    // one of them is hidden.
    GameObject* free = DeliveryChild("FreeIcon", go, {1, -1, -0.1f});
    Sprite(free, {0.5f, 0.5f, 1});
    GameObject* ads = DeliveryChild("AdsIcon", go, {1, -1, -0.1f});
    Sprite(ads, {0.5f, 0.5f, 1});
    auto* button = go->AddComponent<delivery::PopupTabletCharacterButton>();
    button->_zindlesId = kDeliverers[i];
    button->_freeIcon = free;
    button->_adsIcon = ads;
    screen->_zindlesButtons.emplace_back(button);
  }
  return root;
}

// Fills _clientFace with two plain faces for an ordinary client and with three for the Gnashlings,
// in kFaces order. What an index means therefore depends on the client, and code that walks the
// list must not assume a fixed length.
void AddFaces(delivery::ClientButton& button, GameObject* go, core::ClientsId client) {
  if (client != core::ClientsId::Gnashlings) {
    for (int i = 0; i < 2; ++i) {
      GameObject* face = DeliveryChild("Face" + std::to_string(i), go, {0, 0.6f, -0.05f});
      Sprite(face);
      button._clientFace.emplace_back(face);
    }
    return;
  }
  for (core::GnashlingsId id : kFaces) {
    GameObject* face = DeliveryChild("Face" + delivery::IdName(id), go, {0, 0.6f, -0.05f});
    Sprite(face);
    auto* g = face->AddComponent<delivery::GnashlingController>();
    g->_gnashlingId = id;
    g->_cakeWP = DeliveryChild("CakePoint", face, {0, -0.8f, -0.1f});
    button._clientFace.emplace_back(face);
  }
}

GameObject* BuildPeopleTablet(engine::Transform* parent) {
  GameObject* root = ChildAt("PopupPeopleTablet", parent);
  // Parents enable first: the pulse list is ready before the buttons refresh.
  auto* pulses = root->AddComponent<delivery::ControllerPulseObject>();
  auto* screen = root->AddComponent<delivery::PopupPeopleTablet>();
  GameObject* panel = TabletFrame(*screen, root);

  // The previews are drawn by a camera of their own, above the popup's.
  GameObject* previewCamera = DeliveryChild("PreviewCamera", root, {0, 0, -80}, kPreviewLayer);
  auto* camera = previewCamera->AddComponent<engine::Camera>();
  camera->depth = 101;
  // A mask with a single bit set, so the camera draws this one layer; layer 3, for example, would
  // give 8.
  camera->cullingMask = 1u << kPreviewLayer;
  camera->orthographicSize = 5;

  for (size_t i = 0; i < std::size(kTabletClients); ++i) {
    const core::ClientsId client = kTabletClients[i];
    // Five buttons at x = -6.4, -3.2, 0, 3.2 and 6.4. Each touch area is 3 wide, which leaves 0.2
    // between neighbours.
    GameObject* go = DeliveryChild("ClientButton" + delivery::IdName(client), panel, {-6.4f + 3.2f * static_cast<float>(i), 0, 0});
    kit::UIItem* item = Touchable(go, {3, 4, 1});
    auto* button = go->AddComponent<delivery::ClientButton>();
    button->_clientId = client;
    if (client == core::ClientsId::Tolly) button->_bestForm = factory::FactoryFormsId::Plimzo;
    AddFaces(*button, go, client);
    // The point is on the preview layer although its parent button is on the popup layer.
    button->_cakeWP = DeliveryChild("CakeWP", go, {0, -0.9f, -0.1f}, kPreviewLayer);
    GameObject* free = DeliveryChild("FreeIcon", go, {1, -1.6f, -0.1f});
    Sprite(free, {0.5f, 0.5f, 1});
    GameObject* ads = DeliveryChild("AdsIcon", go, {1, -1.6f, -0.1f});
    Sprite(ads, {0.5f, 0.5f, 1});
    GameObject* complete = DeliveryChild("CompleteIcon", go, {0, 0, -0.2f});
    Sprite(DeliveryChild("Mark", complete), {1.5f, 1.5f, 1});
    // Switching off this parent hides the mark beneath it too.
    complete->SetActive(false);
    button->_freeIcon = free;
    button->_adsIcon = ads;
    button->_completeIcon = complete;
    auto* pulse = go->AddComponent<delivery::PulseObject>();
    pulse->_uiItem = item;
    button->_pulseObject = pulse;
    // The pulse is linked in two places: its own button holds it, and the controller on the root
    // lists it with those of the other buttons. _objects is reached through a pointer that must
    // already be valid at this point.
    pulses->_objects->emplace_back(pulse);
    screen->_peopleButtons.emplace_back(button);
  }
  return root;
}

GameObject* BuildEndRunner(engine::Transform* parent) {
  GameObject* root = ChildAt("PopupRunnerEnd", parent);
  auto* screen = root->AddComponent<delivery::PopupRunnerEnd>();
  screen->_settings._popupType = ui::PopupType::window;
  // The window grows in place from its template scale.
  GameObject* window = DeliveryChild("Window", root);
  window->transform().SetLocalScale({0, 0, 0});
  screen->_window = window;
  screen->_hiddenPos = screen->_showedPos;
  // Both room backgrounds occupy the same place at z = 1, behind the rest of the window, and are
  // told apart by their index in _roomBG.
  for (int i = 0; i < 2; ++i) {
    GameObject* room = DeliveryChild("Room" + std::to_string(i), window, {0, 0, 1});
    Sprite(room, {12, 8, 1});
    screen->_roomBG.emplace_back(room);
  }
  // This point and the next carry no sprite; they only mark positions inside the window and move
  // and scale with it.
  screen->_clientWP = DeliveryChild("ClientPoint", window, {-1.5f, -0.5f, -0.5f});
  screen->_boxCaseWp = DeliveryChild("BoxCasePoint", window, {2, -2, -0.5f});
  screen->_stars = DeliveryChild("Stars", window, {0, 0, -1})->AddComponent<engine::ParticleSystem>();
  GameObject* boxCamera = DeliveryChild("BoxCamera", root, {0, 0, -80}, delivery::PopupRunnerEnd::BoxLayer);
  auto* camera = boxCamera->AddComponent<engine::Camera>();
  camera->depth = 101;
  // As with the preview camera, one layer is drawn: an object has to be on BoxLayer to appear
  // through it.
  camera->cullingMask = 1u << delivery::PopupRunnerEnd::BoxLayer;
  camera->orthographicSize = 5;
  GameObject* leave = DeliveryChild("LeaveButton", window, {4, -2.5f, -1});
  // The button has a zero scale of its own, so it stays invisible after the window has grown until
  // it is scaled up as well.
  leave->transform().SetLocalScale({0, 0, 0});
  Touchable(leave, {1.5f, 1.5f, 1});
  Sprite(leave);
  leave->AddComponent<ui::PopupCloseButton>();
  screen->_transitionButton = leave;
  GameObject* icon = MakeWinPopupIconButton(window);
  // The helper takes no position, so the icon is moved after it has been made.
  icon->transform().SetLocalPosition({-4.5f, 2.5f, -1});
  // Looked up by the base class, so the popup does not depend on which kind of icon button the
  // helper adds.
  screen->_crosspromoIconButton = icon->GetComponent<plexa::BaseCrosspromoIconButton>();
  return root;
}

/// A client's figure with its hand-over point; the villains have three faces with a point each.
GameObject* BuildClientFigure(engine::Transform* parent, core::ClientsId client) {
  GameObject* root = ChildAt(delivery::IdName(client) + "Figure", parent);
  Sprite(DeliveryChild("Body", root), {2, 3, 1});
  auto* figure = root->AddComponent<delivery::ClientController>();
  figure->_cakeWP = DeliveryChild("CakePoint", root, {0.8f, -0.5f, -0.1f});
  if (client == core::ClientsId::Gnashlings)
    for (core::GnashlingsId id : kFaces) {
      GameObject* face = DeliveryChild("Face" + delivery::IdName(id), root, {0, 1, -0.05f});
      Sprite(face);
      auto* g = face->AddComponent<delivery::GnashlingController>();
      g->_gnashlingId = id;
      // The offset is relative to the face, which sits at y = 1: 1 - 1.5 = -0.5, the same height
      // as the figure's own point above.
      g->_cakeWP = DeliveryChild("CakePoint", face, {0.8f, -1.5f, -0.1f});
    }
  return root;
}

}  // namespace

void RegisterDeliveryPopups() {
  engine::Templates::Register(kZindlesTabletPath, engine::Template{"PopupZindlesTablet", BuildZindlesTablet});
  engine::Templates::Register(kPeopleTabletPath, engine::Template{"PopupPeopleTablet", BuildPeopleTablet});
  engine::Templates::Register(kEndRunnerPath, engine::Template{"PopupRunnerEnd", BuildEndRunner});
  for (core::ClientsId client : kTabletClients) {
    // The shipped rows name each figure after its client.
    const std::string name = delivery::IdName(client);
    // The client is captured by value, because the builder is kept in the template and runs after
    // this loop variable is gone.
    auto build = [client](engine::Transform* parent) { return BuildClientFigure(parent, client); };
    engine::Templates::Register(delivery::PathFormat(delivery::ClientConfig::EndRunnerResourcesPathFormat, name),
                                engine::Template{name + "Figure", build});
    // The same builder serves a second path, so a change to the figure shows both at the end of a
    // run and on the tablet. Five clients with two paths each give ten templates.
    engine::Templates::Register(delivery::PathFormat(delivery::ClientConfig::PeopleTabletResourcesPathFormat, name),
                                engine::Template{name + "Figure", build});
  }
}

}  // namespace content

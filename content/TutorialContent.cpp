/*
 * Builds the idle-hint controller as one object tree: a dimming shadow and three tutors, each with
 * its own hand sprite. The parts are created first, the tutors are moved to the tutorial layer
 * next, and the controller's fields are filled last. Everything starts out of sight: the sprites
 * are transparent, the shadow's collider is off and the trail is inactive.
 */
#include "content/TutorialContent.h"

#include "core/GameObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/TrailRenderer.h"
#include "physics/Collider.h"
#include "ui/DragAndDropTutor.h"
#include "ui/Shadow.h"
#include "ui/SwypeTutor.h"
#include "ui/TapTutor.h"
#include "ui/TutorialController.h"

namespace content {

namespace {

// A hand visual under the tutor, transparent until a hint fades it in.
template <class Tutor>
Tutor* WithHand(engine::GameObject& tutor) {
  // Works for any tutor type with `_visualRoot` and `_sprites` fields; the tutor gets both the
  // hand object and its renderer.
  auto* t = tutor.AddComponent<Tutor>();
  auto* visual = engine::GameObject::Create("Visual", &tutor.transform());
  auto* hand = visual->AddComponent<engine::SpriteRenderer>();
  hand->sprite = "tutorial_hand";
  // Above the shadow's 500, so the dimming does not cover the hand.
  hand->sortingOrder = 510;
  hand->SetAlpha(0);
  t->_visualRoot = visual;
  t->_sprites = {hand};
  return t;
}

engine::GameObject* BuildTutorialController(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("TutorialController", parent);
  auto* controller = root->AddComponent<ui::TutorialController>();

  // The dimming shadow in front of the scene; the hinted object is lifted onto the
  // tutorial layer, which the hint camera draws above it.
  auto* shadowObject = engine::GameObject::Create("Shadow", &root->transform());
  shadowObject->transform().SetLocalPosition({0, 0, -5});
  auto* dim = shadowObject->AddComponent<engine::SpriteRenderer>();
  dim->sprite = "tutorial_shadow";
  dim->color = engine::Color{0, 0, 0, 0};
  dim->sortingOrder = 500;
  auto* blocker = shadowObject->AddComponent<engine::BoxCollider>();
  blocker->SetSize({100, 100, 1});
  // Off until needed: at 100 by 100 units, an enabled collider would catch touches meant for the
  // scene behind a still transparent shadow.
  blocker->SetEnabled(false);
  auto* shadow = shadowObject->AddComponent<ui::Shadow>();
  shadow->_showAlpha = 0.6f;
  shadow->_sprite = dim;
  shadow->_collider = blocker;

  auto* tap = engine::GameObject::Create("TapTutor", &root->transform());
  auto* tapTutor = WithHand<ui::TapTutor>(*tap);

  auto* swipe = engine::GameObject::Create("SwypeTutor", &root->transform());
  auto* swypeTutor = WithHand<ui::SwypeTutor>(*swipe);
  auto* trail = engine::GameObject::Create("Trail", &swipe->transform());
  swypeTutor->_trail = trail->AddComponent<engine::TrailRenderer>();
  trail->SetActive(false);

  auto* drag = engine::GameObject::Create("DragAndDropTutor", &root->transform());
  auto* dragTutor = WithHand<ui::DragAndDropTutor>(*drag);
  dragTutor->_phantomsParent = engine::GameObject::Create("Phantoms", &drag->transform());

  // Runs after the hands, the trail and the phantoms' parent exist, because only children already
  // in the tree get the layer. The shadow is left out on purpose: on the tutorial layer it would
  // be drawn together with the objects it should sit behind.
  for (engine::GameObject* tutor : {tap, swipe, drag})
    core::GameObjectExtensions::SetLayerRecursively(*tutor, ui::TutorialController::TutorialLayerName);

  controller->_shadow = shadow;
  controller->_tapTutor = tapTutor;
  controller->_swypeTutor = swypeTutor;
  controller->_dragAndDropTutor = dragTutor;
  return root;
}

}  // namespace

const char* RegisterTutorialContent() {
  engine::Templates::Register(kTutorialControllerPath, engine::Template{"TutorialController", BuildTutorialController});
  return kTutorialControllerPath;
}

}  // namespace content

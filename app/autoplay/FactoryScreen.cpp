/*
 * Answers questions about the factory from the live scene objects, keeping no state between calls.
 * Panels and the next-step button count as arrived when their local y rests near 0. The order
 * preview gives the wanted form and colours, OpenButtons gives what can be pressed, and
 * ShowingColour picks among those by comparing child sprites.
 */
#include "app/autoplay/FactoryScreen.h"

#include <cmath>

#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "factory/FactoryCakeForm.h"
#include "kit/Sprite.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "physics/Physics.h"

namespace app::autoplay {

namespace {

constexpr float kAtRest = 0.001f;
// Per channel: a gap of two steps of 1/255 (0.0078) still matches, one of three (0.0118) does not.
constexpr float kSameColour = 0.01f;

}  // namespace

bool FactoryScreen::PanelInPlace(const Screen& screen, const std::string& panelName) {
  // The part that moves is a separate object: for "ColorsPanel" it is "ColorsPanelSlide".
  engine::GameObject* slide = screen.FindFirst(panelName + "Slide");
  return slide && std::fabs(slide->transform().localPosition().y) < kAtRest;
}

bool FactoryScreen::NextButtonDroppedIn(const Screen& screen) {
  engine::GameObject* button = screen.FindFirst("FactoryGoToNextPhaseButton");
  return button && std::fabs(button->transform().localPosition().y) <= kAtRest;
}

std::optional<engine::Vector2> FactoryScreen::NextButton(const Screen& screen) {
  // Still sliding it may take a touch: only the dropped-in button counts.
  if (!NextButtonDroppedIn(screen)) return std::nullopt;
  // Needs no null check, since NextButtonDroppedIn has just found the button; the result is empty
  // when a press would not reach it.
  return Screen::Reachable(*screen.FindFirst("FactoryGoToNextPhaseButton"));
}

factory::FactoryCakeForm* FactoryScreen::PreviewForm(const Screen& screen) {
  engine::GameObject* anchor = screen.FindFirst("TaskPreviewWp");
  if (!anchor) return nullptr;
  // The last active form wins, so the loop must not stop at the first.
  factory::FactoryCakeForm* shown = nullptr;
  // The ordered form's copy comes after the plain dough's.
  for (factory::FactoryCakeForm* form : anchor->GetComponentsInChildren<factory::FactoryCakeForm>())
    if (form->gameObject().activeInHierarchy()) shown = form;
  return shown;
}

FactoryScreen::DoughPreview FactoryScreen::PreviewDough(const Screen& screen) {
  DoughPreview p;
  const auto previews = screen.FindExactly({"taskPreview"});
  if (previews.empty()) return p;
  for (engine::Transform* child : previews.front()->transform().children()) {
    engine::GameObject& shown = child->gameObject();
    if (!shown.activeSelf()) continue;
    // A copy's name is its form's with a mark after it.
    const std::string name = shown.name.substr(0, shown.name.find('('));
    if (name == "Dough") {
      if (auto* sprite = shown.GetComponentInChildren<kit::Sprite>()) p.dough = sprite->color;
    } else {
      p.form = name;
      // A fully transparent filling counts as none, so no button is matched to it.
      if (auto filling = ChildColour(shown, "Filling"); filling && filling->a > 0) p.filling = filling;
    }
  }
  return p;
}

engine::GameObject* FactoryScreen::Cake(const Screen& screen) { return screen.FindFirst("FactoryCake"); }

bool FactoryScreen::Unlocked(const engine::GameObject& button) {
  // Only direct children are looked at, and a button with no Lock child is open.
  for (engine::Transform* child : button.transform().children())
    if (child->gameObject().name == "Lock" && child->gameObject().activeSelf()) return false;
  return true;
}

// Callers dereference Reachable on these buttons straight away, which relies on this filter.
std::vector<engine::GameObject*> FactoryScreen::OpenButtons(const Screen& screen, const std::string& prefix) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* go : screen.FindPrefixed(prefix))
    if (Unlocked(*go) && Screen::Reachable(*go)) out.push_back(go);
  return out;
}

std::optional<engine::Vector2> FactoryScreen::RayReachable(const engine::GameObject& machine) {
  auto* collider = machine.GetComponent<engine::Collider>();
  if (!collider || !collider->participates()) return std::nullopt;
  auto point = Screen::PointOf(machine);
  engine::Camera* camera = engine::CameraFor(machine);
  if (!point || !Screen::OnScreen(*point) || !camera) return std::nullopt;
  const engine::Vector3 world = camera->ScreenToWorldPoint({point->x, point->y, 0});
  // The ray starts at the camera's depth and runs along forward; if it first hits another object,
  // even a child of the machine, the machine is not reachable.
  auto hit = engine::Physics::Raycast({world.x, world.y, camera->transform().position().z}, engine::Vector3::forward());
  if (!hit || &hit->gameObject() != &machine) return std::nullopt;
  return point;
}

std::optional<engine::Color> FactoryScreen::ChildColour(const engine::GameObject& object, const std::string& child) {
  engine::Transform* t = object.transform().Find(child);
  auto* sprite = t ? t->gameObject().GetComponent<kit::Sprite>() : nullptr;
  if (!sprite) return std::nullopt;
  return sprite->color;
}

bool FactoryScreen::SameColour(engine::Color a, engine::Color b) {
  // Alpha is left out, so a faded sprite still matches.
  return std::fabs(a.r - b.r) < kSameColour && std::fabs(a.g - b.g) < kSameColour && std::fabs(a.b - b.b) < kSameColour;
}

engine::GameObject* FactoryScreen::ShowingColour(const std::vector<engine::GameObject*>& choices,
                                                const std::string& child, std::optional<engine::Color> wanted) {
  if (wanted)
    for (engine::GameObject* choice : choices)
      if (auto colour = ChildColour(*choice, child); colour && SameColour(*colour, *wanted)) return choice;
  return choices.front();
}

}  // namespace app::autoplay

#include "app/autoplay/FactoryScreen.h"

#include <cmath>

#include "app/autoplay/Screen.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "factory/FactoryCakeForm.h"

namespace app::autoplay {

namespace {

constexpr float kAtRest = 0.001f;

}  // namespace

bool FactoryScreen::PanelInPlace(const Screen& screen, const std::string& panelName) {
  engine::GameObject* slide = screen.FindFirst(panelName + "Slide");
  return slide && std::fabs(slide->transform().localPosition().y) < kAtRest;
}

std::optional<engine::Vector2> FactoryScreen::NextButton(const Screen& screen) {
  engine::GameObject* button = screen.FindFirst("FactoryGoToNextPhaseButton");
  // Up above the screen it may still take a touch: only the dropped-in button counts.
  if (!button || std::fabs(button->transform().localPosition().y) > kAtRest) return std::nullopt;
  auto point = Screen::Reachable(*button);
  if (!point || point->x < 0 || point->y < 0 || point->x > static_cast<float>(engine::Screen::width()) ||
      point->y > static_cast<float>(engine::Screen::height()))
    return std::nullopt;
  return point;
}

factory::FactoryCakeForm* FactoryScreen::PreviewForm(const Screen& screen) {
  engine::GameObject* anchor = screen.FindFirst("TaskPreviewWp");
  if (!anchor) return nullptr;
  factory::FactoryCakeForm* shown = nullptr;
  // The ordered form's copy comes after the plain dough's.
  for (factory::FactoryCakeForm* form : anchor->GetComponentsInChildren<factory::FactoryCakeForm>())
    if (form->gameObject().activeInHierarchy()) shown = form;
  return shown;
}

engine::GameObject* FactoryScreen::Cake(const Screen& screen) { return screen.FindFirst("FactoryCake"); }

bool FactoryScreen::Unlocked(const engine::GameObject& button) {
  for (engine::Transform* child : button.transform().children())
    if (child->gameObject().name == "Lock" && child->gameObject().activeSelf()) return false;
  return true;
}

std::vector<engine::GameObject*> FactoryScreen::OpenButtons(const Screen& screen, const std::string& prefix) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* go : screen.FindPrefixed(prefix))
    if (Unlocked(*go) && Screen::Reachable(*go)) out.push_back(go);
  return out;
}

}  // namespace app::autoplay

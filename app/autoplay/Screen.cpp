#include "app/autoplay/Screen.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"

namespace app::autoplay {

namespace {

// A copy of a template shows as the template's object. Names are checked before the
// hierarchy's active flags, which cost more; the player looks every frame.
bool Named(const engine::GameObject& go, const std::string& name) {
  static const std::string clone = "(Clone)";
  return go.name == name || (go.name.size() == name.size() + clone.size() && go.name.starts_with(name) && go.name.ends_with(clone));
}

}  // namespace

std::vector<engine::GameObject*> Screen::Find(engine::World& world, const std::string& name) {
  std::vector<engine::GameObject*> out;
  world.FindObject([&](engine::GameObject& go) {
    if (Named(go, name) && go.activeInHierarchy()) out.push_back(&go);
    return false;
  });
  return out;
}

engine::GameObject* Screen::FindFirst(engine::World& world, const std::string& name) {
  return world.FindObject([&](const engine::GameObject& go) { return Named(go, name) && go.activeInHierarchy(); });
}

std::optional<engine::Vector2> Screen::PointOf(const engine::GameObject& object) {
  return engine::ScreenPointOf(object);
}

std::optional<engine::Vector2> Screen::Reachable(const engine::GameObject& object) {
  if (!kit::UIInput::enabled()) return std::nullopt;
  auto* item = object.GetComponent<kit::UIItem>();
  auto* collider = object.GetComponent<engine::Collider>();
  if (!item || !item->isActiveAndEnabled() || !collider || !collider->participates()) return std::nullopt;
  auto point = engine::ScreenPointOf(object);
  // Only what a finger there would really reach: nothing in front of it.
  if (!point || kit::UIInput::HitTest(*point).item != item) return std::nullopt;
  return point;
}

}  // namespace app::autoplay

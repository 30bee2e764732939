#include "app/autoplay/Screen.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"

namespace app::autoplay {

namespace {

constexpr std::string_view kClone = "(Clone)";

}  // namespace

void Screen::Look(engine::World& world) {
  _world = &world;
  _shown.clear();
  _byName.clear();
  world.FindObject([&](engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    const size_t order = _shown.size();
    _shown.push_back(&go);
    const std::string_view name = go.name;
    _byName.push_back({name, order, &go});
    if (name.ends_with(kClone)) _byName.push_back({name.substr(0, name.size() - kClone.size()), order, &go});
    return false;
  });
  std::sort(_byName.begin(), _byName.end(),
            [](const Named& a, const Named& b) { return a.name != b.name ? a.name < b.name : a.order < b.order; });
}

std::pair<std::vector<Screen::Named>::const_iterator, std::vector<Screen::Named>::const_iterator> Screen::Range(
    std::string_view name) const {
  auto first = std::lower_bound(_byName.begin(), _byName.end(), name,
                                [](const Named& e, std::string_view n) { return e.name < n; });
  auto last = std::find_if(first, _byName.end(), [&](const Named& e) { return e.name != name; });
  return {first, last};
}

std::vector<engine::GameObject*> Screen::Find(std::string_view name) const {
  std::vector<engine::GameObject*> out;
  auto [first, last] = Range(name);
  for (auto it = first; it != last; ++it) out.push_back(it->object);
  return out;
}

engine::GameObject* Screen::FindFirst(std::string_view name) const {
  auto [first, last] = Range(name);
  return first == last ? nullptr : first->object;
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

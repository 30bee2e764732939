#include "app/autoplay/Screen.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"

namespace app::autoplay {

namespace {

constexpr std::string_view kClone = "(Clone)";
// The load screen's template and its cover, shown from the change's start until the new scene is in.
constexpr std::string_view kLoadscreen = "Loadscreen";
constexpr const char* kLoadscreenCover = "Screen";

unsigned char Initial(std::string_view name) { return static_cast<unsigned char>(name.front()); }

// Two names of one length; the first letter tells most apart without a call.
bool SameOfLength(std::string_view a, std::string_view b) { return a.empty() || (a.front() == b.front() && a == b); }

// A copy of a template shows as the template's object; `copy` is a copy's length.
bool CopyOf(std::string_view copy, std::string_view name) {
  return copy.back() == ')' && SameOfLength(copy.substr(0, name.size()), name) && copy.ends_with(kClone);
}

uint32_t Filed(std::string_view name) {
  return static_cast<uint32_t>(name.size()) << 8 | (name.empty() ? 0u : Initial(name));
}

}  // namespace

bool Screen::NamesFiled() const {
  for (size_t i = 0; i < _live.size(); ++i)
    if (Filed(_live[i]->name) != _filed[i]) return false;
  return true;
}

void Screen::Look(engine::World& world) {
  // Renames are not counted: the index holds while every name still has its length and initial.
  if (_world != &world || _changes != engine::World::objectChanges() || !NamesFiled()) Index(world);
  // A change without the load screen shows nothing new, but the old scene is already gone for a touch.
  _loading = !world.pendingScene().empty();
  for (engine::GameObject* screen : Find(kLoadscreen))
    if (engine::Transform* cover = screen->transform().Find(kLoadscreenCover))
      _loading = _loading || cover->gameObject().activeInHierarchy();
}

void Screen::Index(engine::World& world) {
  _world = &world;
  _changes = engine::World::objectChanges();
  _live.clear();
  _filed.clear();
  for (auto& places : _byLength) places.clear();
  for (auto& places : _byInitial) places.clear();
  world.FindObject([&](engine::GameObject& go) {
    const std::string_view name = go.name;
    if (name.size() >= _byLength.size()) _byLength.resize(name.size() + 1);
    _byLength[name.size()].push_back(_live.size());
    if (!name.empty()) _byInitial[Initial(name)].push_back(_live.size());
    _live.push_back(&go);
    _filed.push_back(Filed(name));
    return false;
  });
  _active.assign(_live.size(), Active::Unknown);
}

bool Screen::Shown(size_t place) const {
  if (_active[place] == Active::Unknown) _active[place] = _live[place]->activeInHierarchy() ? Active::Yes : Active::No;
  return _active[place] == Active::Yes;
}

const std::vector<size_t>& Screen::OfLength(size_t length) const {
  static const std::vector<size_t> none;
  return length < _byLength.size() ? _byLength[length] : none;
}

std::vector<engine::GameObject*> Screen::At(const std::vector<size_t>& places) const {
  std::vector<engine::GameObject*> out;
  out.reserve(places.size());
  for (size_t i : places) out.push_back(_live[i]);
  return out;
}

std::vector<engine::GameObject*> Screen::Find(std::string_view name) const {
  std::vector<size_t> places;
  for (size_t i : OfLength(name.size()))
    if (SameOfLength(_live[i]->name, name) && Shown(i)) places.push_back(i);
  const auto plain = static_cast<std::ptrdiff_t>(places.size());
  for (size_t i : OfLength(name.size() + kClone.size()))
    if (CopyOf(_live[i]->name, name) && Shown(i)) places.push_back(i);
  std::inplace_merge(places.begin(), places.begin() + plain, places.end());
  return At(places);
}

engine::GameObject* Screen::FindFirst(std::string_view name) const {
  std::optional<size_t> first;
  for (size_t i : OfLength(name.size()))
    if (SameOfLength(_live[i]->name, name) && Shown(i)) {
      first = i;
      break;
    }
  for (size_t i : OfLength(name.size() + kClone.size()))
    if (CopyOf(_live[i]->name, name) && Shown(i)) {
      if (!first || i < *first) first = i;
      break;
    }
  return first ? _live[*first] : nullptr;
}

std::vector<engine::GameObject*> Screen::FindExactly(std::initializer_list<std::string_view> names) const {
  std::vector<size_t> places;
  for (std::string_view name : names)
    for (size_t i : OfLength(name.size()))
      if (SameOfLength(_live[i]->name, name) && Shown(i)) places.push_back(i);
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return At(places);
}

std::vector<engine::GameObject*> Screen::FindPrefixed(std::string_view prefix) const {
  if (prefix.empty()) return Where([](const engine::GameObject&) { return true; });
  std::vector<size_t> places;
  for (size_t i : _byInitial[Initial(prefix)])
    if (std::string_view(_live[i]->name).starts_with(prefix) && Shown(i)) places.push_back(i);
  return At(places);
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
  if (!point || !OnScreen(*point)) return std::nullopt;
  // Only what a finger there would really reach: nothing in front of it.
  if (kit::UIInput::HitTest(*point).item != item) return std::nullopt;
  return point;
}

bool Screen::OnScreen(engine::Vector2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(engine::Screen::width()) &&
         point.y <= static_cast<float>(engine::Screen::height());
}

}  // namespace app::autoplay

/*
 * Answers queries for objects by name and tells whether a touch would reach a button. Look
 * rebuilds the index only when the world or its change count differs from last time. Queries then
 * work on places, the positions in `_live`, so ascending places mean creation order. Whether a
 * place is active is worked out on first demand and kept until the next index. `_live` holds plain
 * pointers, so Look has to run before queries once objects have changed.
 */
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

// Needs a non-empty name. The unsigned type keeps bytes above 127 from becoming negative indexes
// into the 256 lists.
unsigned char Initial(std::string_view name) { return static_cast<unsigned char>(name.front()); }

}  // namespace

void Screen::Look(engine::World& world) {
  // Kept active flags are reset only by Index, so the change count must also move when an object
  // is turned on or off.
  if (_world != &world || _changes != engine::World::objectChanges()) Index(world);
  // A change without the load screen shows nothing new, but the old scene is already gone for a touch.
  _loading = !world.pendingScene().empty();
  // Find reads the index, so this has to come after the possible rebuild above.
  for (engine::GameObject* screen : Find(kLoadscreen))
    if (engine::Transform* cover = screen->transform().Find(kLoadscreenCover))
      _loading = _loading || cover->gameObject().activeInHierarchy();
}

Screen::Named& Screen::File(std::string_view name) {
  auto it = _byName.find(name);
  if (it == _byName.end()) it = _byName.emplace(std::string(name), Named{}).first;
  Named& named = it->second;
  // Two empty lists mean the name is not filed yet in this index, so it is noted once however many
  // objects share it. The caller must add a place at once to keep that true. The stored pointer
  // survives later insertions because unordered_map never moves its elements.
  if (named.plain.empty() && named.copies.empty()) _filedNames.push_back(&named);
  return named;
}

void Screen::Index(engine::World& world) {
  _world = &world;
  _changes = engine::World::objectChanges();
  _live.clear();
  for (Named* named : _filedNames) {
    named->plain.clear();
    named->copies.clear();
  }
  _filedNames.clear();
  for (auto& places : _byInitial) places.clear();
  world.FindObject([&](engine::GameObject& go) {
    const std::string_view name = go.name;
    const size_t place = _live.size();
    File(name).plain.push_back(place);
    // "Snake(Clone)" is filed twice: as plain under its full name and as a copy under "Snake".
    if (name.ends_with(kClone)) File(name.substr(0, name.size() - kClone.size())).copies.push_back(place);
    if (!name.empty()) _byInitial[Initial(name)].push_back(place);
    _live.push_back(&go);
    // False keeps the search going, so that it passes over every object.
    return false;
  });
  _active.assign(_live.size(), Active::Unknown);
}

bool Screen::Shown(size_t place) const {
  if (_active[place] == Active::Unknown) _active[place] = _live[place]->activeInHierarchy() ? Active::Yes : Active::No;
  return _active[place] == Active::Yes;
}

const Screen::Named* Screen::Of(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : &it->second;
}

std::vector<engine::GameObject*> Screen::At(const std::vector<size_t>& places) const {
  std::vector<engine::GameObject*> out;
  out.reserve(places.size());
  for (size_t i : places) out.push_back(_live[i]);
  return out;
}

std::vector<engine::GameObject*> Screen::Find(std::string_view name) const {
  const Named* named = Of(name);
  if (!named) return {};
  std::vector<size_t> places;
  for (size_t i : named->plain)
    if (Shown(i)) places.push_back(i);
  const auto plain = static_cast<std::ptrdiff_t>(places.size());
  for (size_t i : named->copies)
    if (Shown(i)) places.push_back(i);
  // Both runs are already ascending, so a merge restores creation order: plain 2, 7 and copies 4
  // become 2, 4, 7.
  std::inplace_merge(places.begin(), places.begin() + plain, places.end());
  return At(places);
}

engine::GameObject* Screen::FindFirst(std::string_view name) const {
  const Named* named = Of(name);
  if (!named) return nullptr;
  std::optional<size_t> first;
  for (size_t i : named->plain)
    if (Shown(i)) {
      first = i;
      break;
    }
  for (size_t i : named->copies)
    if (Shown(i)) {
      // The earlier of the two first shown places wins: plain 7 and copy 4 give 4.
      if (!first || i < *first) first = i;
      break;
    }
  return first ? _live[*first] : nullptr;
}

std::vector<engine::GameObject*> Screen::FindExactly(std::initializer_list<std::string_view> names) const {
  std::vector<size_t> places;
  for (std::string_view name : names)
    if (const Named* named = Of(name))
      for (size_t i : named->plain)
        if (Shown(i)) places.push_back(i);
  std::sort(places.begin(), places.end());
  // A name listed twice in `names` would otherwise return its objects twice.
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return At(places);
}

std::vector<engine::GameObject*> Screen::FindPrefixed(std::string_view prefix) const {
  // Initial cannot take an empty prefix, and every name starts with one.
  if (prefix.empty()) return Where([](const engine::GameObject&) { return true; });
  std::vector<size_t> places;
  // Places were filed in ascending order, so the result needs no sorting.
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

#include "app/Autoplay.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"

namespace app {

namespace {
constexpr int kFinger = 0;
}

const std::vector<std::string>& Autoplay::Wanted() {
  static const std::vector<std::string> wanted = {
      "AdCloseButton",        // a full-screen ad that has played: back to the game
      "AgeAcceptButton",      // once an age is typed
      "AgeInputButton7",      // a seven-year-old
      "ConsentNoButton",      // no personalised ads for a child
      "ConsentAcceptButton",  // on whichever answer page shows
      "TermsAcceptButton",
  };
  return wanted;
}

Autoplay::Autoplay(double pauseSeconds) : _pauseSeconds(pauseSeconds) {}

void Autoplay::Update(engine::World& world) {
  const double now = world.time().unscaledTime;
  if (_pressedAt) {
    engine::SendTouch(*_pressedAt, engine::TouchPhase::Ended, kFinger);
    _pressedAt.reset();
    _nextActionAt = now + _pauseSeconds;
    return;
  }
  if (now < _nextActionAt) return;
  auto target = FindTarget(world);
  if (!target) return;
  engine::Log::Trace("autoplay", "tap " + target->first->name);
  _taps.push_back(target->first->name);
  engine::SendTouch(target->second, engine::TouchPhase::Began, kFinger);
  _pressedAt = target->second;
}

std::optional<std::pair<engine::GameObject*, engine::Vector2>> Autoplay::FindTarget(engine::World& world) const {
  if (!kit::UIInput::enabled()) return std::nullopt;
  const auto& wanted = Wanted();
  size_t best = wanted.size();
  std::optional<std::pair<engine::GameObject*, engine::Vector2>> found;
  for (engine::GameObject* go : world.AllObjects()) {
    if (!go->alive() || !go->activeInHierarchy()) continue;
    auto it = std::find(wanted.begin(), wanted.end(), go->name);
    if (it == wanted.end()) continue;
    const size_t rank = static_cast<size_t>(it - wanted.begin());
    if (rank >= best) continue;
    auto* item = go->GetComponent<kit::UIItem>();
    auto* collider = go->GetComponent<engine::Collider>();
    if (!item || !item->isActiveAndEnabled() || !collider || !collider->participates()) continue;
    auto point = engine::ScreenPointOf(*go);
    // Only what a finger there would really reach: nothing in front of it.
    if (!point || kit::UIInput::HitTest(*point).item != item) continue;
    best = rank;
    found = std::make_pair(go, *point);
  }
  return found;
}

}  // namespace app

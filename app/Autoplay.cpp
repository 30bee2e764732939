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
  if (StepDrag(now)) return;
  if (_pressedAt) {
    engine::SendTouch(*_pressedAt, engine::TouchPhase::Ended, kFinger);
    _pressedAt.reset();
    _nextActionAt = now + _pauseSeconds;
    return;
  }
  if (now < _nextActionAt) return;
  if (auto target = FindTarget(world)) {
    Begin({target->first, target->second, nullptr, {}});
    return;
  }
  if (auto move = _factory.NextMove(world, now)) Begin(*move);
}

void Autoplay::Begin(const autoplay::FactoryMove& move) {
  _taps.push_back(move.object->name);
  engine::SendTouch(move.from, engine::TouchPhase::Began, kFinger);
  if (!move.target) {
    engine::Log::Trace("autoplay", "tap " + move.object->name);
    _pressedAt = move.from;
    return;
  }
  engine::Log::Trace("autoplay", "drag " + move.object->name + " -> " + move.target->name);
  _drag = move;
  _dragFrame = 0;
}

bool Autoplay::StepDrag(double now) {
  if (!_drag) return false;
  ++_dragFrame;
  if (_dragFrame <= DragFrames) {
    const float t = static_cast<float>(_dragFrame) / DragFrames;
    engine::SendTouch(_drag->from + (_drag->to - _drag->from) * t, engine::TouchPhase::Moved, kFinger);
    return true;
  }
  engine::SendTouch(_drag->to, engine::TouchPhase::Ended, kFinger);
  _drag.reset();
  _nextActionAt = now + _pauseSeconds;
  return true;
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

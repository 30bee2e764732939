/*
 * Works through a list of piece names read from the order preview, dragging at most one piece onto
 * the cake per call. The names still wanted, the number placed and the start of the current wait
 * carry over between calls, and Reset clears all three. The phase is done when the list is empty,
 * the cake has no screen point or the wait has run out.
 */
#include "app/autoplay/FactoryDecorStrategy.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "factory/FactoryPanelPartDecor.h"

namespace app::autoplay {

namespace {

// Copies and originals compare equal this way: "Star(Clone)" becomes "Star".
std::string_view Shown(std::string_view name) {
  constexpr std::string_view clone = "(Clone)";
  return name.ends_with(clone) ? name.substr(0, name.size() - clone.size()) : name;
}

/// The pieces the guide's order preview shows, by name.
std::vector<std::string> PreviewPieces(const Screen& screen) {
  std::vector<std::string> names;
  if (engine::GameObject* anchor = screen.FindFirst("TaskPreviewWp"))
    for (auto* piece : anchor->GetComponentsInChildren<factory::FactoryPanelPartDecor>())
      names.emplace_back(Shown(piece->gameObject().name));
  return names;
}

/// A piece sitting in a slot at rest, not yet taken.
bool InRestingSlot(const engine::GameObject& piece) {
  // Climbs to the nearest slot above the piece; only a slot at local height 1.5 counts as at rest.
  for (engine::Transform* t = piece.transform().parent(); t; t = t->parent())
    if (t->gameObject().name.starts_with("DecorSlot")) return std::fabs(t->localPosition().y - 1.5f) < 0.001f;
  return false;
}

}  // namespace

bool FactoryDecorStrategy::Applies(const Screen& screen) const { return FactoryScreen::PanelInPlace(screen, "DecorPanel"); }

void FactoryDecorStrategy::Reset() {
  _wanted.reset();
  _placed = 0;
  _waitingSince.reset();
}

FactoryPhaseStrategy::Choice FactoryDecorStrategy::Choose(const Screen& screen, Finger& finger) {
  // Read once and then used up, so an empty preview also holds until Reset.
  if (!_wanted) _wanted = PreviewPieces(screen);
  engine::GameObject* cake = FactoryScreen::Cake(screen);
  auto cakePoint = cake ? Screen::PointOf(*cake) : std::nullopt;
  if (_wanted->empty() || !cakePoint) return Choice::Done;
  const double now = screen.world().time().unscaledTime;
  auto wanted = [&](const engine::GameObject& go) { return std::find(_wanted->begin(), _wanted->end(), Shown(go.name)); };
  const auto pieces = screen.Where([&](const engine::GameObject& go) {
    return wanted(go) != _wanted->end() && go.GetComponent<factory::FactoryPanelPartDecor>() && InRestingSlot(go);
  });
  for (engine::GameObject* go : pieces) {
    auto from = Screen::Reachable(*go);
    if (!from) continue;
    // Side by side, so each piece stays in view.
    const float dx = 60.0f * static_cast<float>(_placed % 2 == 0 ? -(_placed / 2) : (_placed / 2 + 1));
    // The offsets from the cake's point run 0, 60, -60, 120, -120 as the count goes from 0 to 4.
    finger.Drag(*go, *from, *cake, {cakePoint->x + dx, cakePoint->y});
    // Takes out one entry only: a name listed twice needs two pieces.
    _wanted->erase(wanted(*go));
    ++_placed;
    _waitingSince.reset();
    return Choice::Touched;
  }
  // The wait starts at the first look without a usable piece, and each drag ends it.
  if (!_waitingSince) _waitingSince = now;
  return now - *_waitingSince > GiveUpAfter ? Choice::Done : Choice::Wait;
}

}  // namespace app::autoplay

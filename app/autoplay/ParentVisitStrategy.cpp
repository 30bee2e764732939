#include "app/autoplay/ParentVisitStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

namespace {

constexpr const char* kCreditsArea = "CreditsArea";
constexpr const char* kUpperBorder = "CreditsUpperBorder";
constexpr const char* kLowerBorder = "CreditsLowerBorder";
constexpr const char* kCreditsEnd = "CreditsThanks";
constexpr const char* kCloseButton = "CloseButton";

// The first object of that name under `root`.
engine::GameObject* Under(const Screen& screen, const engine::GameObject& root, const char* name) {
  for (engine::GameObject* go : screen.Find(name))
    if (go->transform().IsChildOf(&root.transform())) return go;
  return nullptr;
}

// A button that has popped in fully and that a finger would reach.
std::optional<engine::Vector2> Ready(const engine::GameObject* button) {
  if (!button || button->transform().lossyScale().x < 0.99f) return std::nullopt;
  return Screen::Reachable(*button);
}

}  // namespace

bool ParentVisitStrategy::Applies(const Screen& screen) const {
  if (_done) return false;
  engine::GameObject* play = screen.FindFirst(PlayButtonName);
  // Only the first menu: once another scene has come, the visit is over, finished or not.
  return play && (_visitButton == 0 || play->GetInstanceID() == _visitButton);
}

bool ParentVisitStrategy::CreditsAtEnd(const Screen& screen) const {
  engine::GameObject* end = screen.FindFirst(kCreditsEnd);
  engine::GameObject* lower = screen.FindFirst(kLowerBorder);
  return !end || !lower || end->transform().position().y >= lower->transform().position().y;
}

void ParentVisitStrategy::DragCredits(const Screen& screen, Finger& finger) {
  engine::GameObject* area = screen.FindFirst(kCreditsArea);
  engine::GameObject* upper = screen.FindFirst(kUpperBorder);
  engine::GameObject* lower = screen.FindFirst(kLowerBorder);
  if (!area || !upper || !lower || !Screen::Reachable(*area)) return;
  auto top = Screen::PointOf(*upper), bottom = Screen::PointOf(*lower);
  if (!top || !bottom) return;
  // Upwards across most of the band: later lines come into view.
  const engine::Vector2 from = *bottom + (*top - *bottom) * 0.1f, to = *bottom + (*top - *bottom) * 0.9f;
  finger.Drag(*area, from, *upper, to);
}

void ParentVisitStrategy::Play(const Screen& screen, Finger& finger) {
  engine::GameObject* play = screen.FindFirst(PlayButtonName);
  if (!play) return;
  _visitButton = play->GetInstanceID();

  // The menu opens the tablet by itself: a parent sends it away with the back key.
  if (engine::GameObject* tablet = screen.FindFirst(TabletName)) {
    if (tablet->GetInstanceID() != _closedTablet) {
      finger.Back();
      _closedTablet = tablet->GetInstanceID();
    }
    return;
  }

  engine::GameObject* settings = screen.FindFirst(SettingsName);
  if (!settings) {
    if (_settingsTapped) {
      // Closed: the visit is over, the child plays on.
      _done = true;
      return;
    }
    engine::GameObject* button = screen.FindFirst(SettingsButtonName);
    if (auto point = button ? Screen::Reachable(*button) : std::nullopt) {
      finger.Tap(*button, *point);
      _settingsTapped = true;
    }
    return;
  }

  if (_nextLink < std::size(Links)) {
    engine::GameObject* link = Under(screen, *settings, Links[_nextLink]);
    if (auto point = Ready(link)) {
      finger.Tap(*link, *point);
      ++_nextLink;
    }
    return;
  }
  if (!CreditsAtEnd(screen)) {
    DragCredits(screen, finger);
    return;
  }
  engine::GameObject* close = Under(screen, *settings, kCloseButton);
  if (auto point = Ready(close)) finger.Tap(*close, *point);
}

}  // namespace app::autoplay

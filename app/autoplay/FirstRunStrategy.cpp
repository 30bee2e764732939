#include "app/autoplay/FirstRunStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

const std::vector<std::string>& FirstRunStrategy::Wanted() {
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

void FirstRunStrategy::Play(const Screen& screen, Finger& finger) {
  if (auto target = FindTarget(screen)) finger.Tap(*target->first, target->second);
}

std::optional<std::pair<engine::GameObject*, engine::Vector2>> FirstRunStrategy::FindTarget(const Screen& screen) const {
  // The most wanted first; of one name, the first made.
  for (const std::string& name : Wanted())
    for (engine::GameObject* go : screen.FindExactly({name}))
      if (auto point = Screen::Reachable(*go)) return std::make_pair(go, *point);
  return std::nullopt;
}

}  // namespace app::autoplay

#include "app/autoplay/FirstRunStrategy.h"

#include <algorithm>

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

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

void FirstRunStrategy::Play(engine::World& world, Finger& finger) {
  if (auto target = FindTarget(world)) finger.Tap(*target->first, target->second);
}

std::optional<std::pair<engine::GameObject*, engine::Vector2>> FirstRunStrategy::FindTarget(engine::World& world) const {
  const auto& wanted = Wanted();
  size_t best = wanted.size();
  std::optional<std::pair<engine::GameObject*, engine::Vector2>> found;
  for (engine::GameObject* go : world.AllObjects()) {
    if (!go->alive() || !go->activeInHierarchy()) continue;
    auto it = std::find(wanted.begin(), wanted.end(), go->name);
    if (it == wanted.end()) continue;
    const size_t rank = static_cast<size_t>(it - wanted.begin());
    if (rank >= best) continue;
    auto point = Screen::Reachable(*go);
    if (!point) continue;
    best = rank;
    found = std::make_pair(go, *point);
  }
  return found;
}

}  // namespace app::autoplay

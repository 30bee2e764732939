#pragma once
#include <cstdint>
#include <string>

#include "app/autoplay/AutoplayStrategy.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app::autoplay {

/// A tablet of clients or deliverers: tap the first button whose free icon shows, then wait
/// for the scene to change.
class TabletStrategy : public AutoplayStrategy {
 public:
  /// The tablet's root object and the name its buttons start with.
  TabletStrategy(std::string tabletName, std::string buttonPrefix)
      : _tabletName(std::move(tabletName)), _buttonPrefix(std::move(buttonPrefix)) {}

  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  std::string _tabletName;
  std::string _buttonPrefix;
  // The tablet tapped on, in the scene it showed in.
  const engine::Scene* _tappedIn = nullptr;
  uint64_t _tappedTablet = 0;
};

}  // namespace app::autoplay

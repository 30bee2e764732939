#pragma once
#include <set>

#include "app/autoplay/AutoplayStrategy.h"

namespace engine {
class GameObject;
}

namespace app::autoplay {

/// Cross-promotion on screen: a full-screen view is closed as soon as its close button can be
/// pressed; a shown icon (small, or a win popup's) is tapped once per scene.
class CrosspromoStrategy : public AutoplayStrategy {
 public:
  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  engine::GameObject* OpenView(const Screen& screen) const;
  engine::GameObject* UntappedIcon(const Screen& screen) const;

  std::set<int> _tappedIcons;
};

}  // namespace app::autoplay

#pragma once
#include "app/autoplay/AutoplayStrategy.h"

namespace engine {
class Scene;
}

namespace app::autoplay {

/// The main menu with no popup up: tap play, once per visit (the chain reopens the tablet
/// by itself between deliveries).
class MenuStrategy : public AutoplayStrategy {
 public:
  static constexpr const char* PlayButtonName = "PlayButton";

  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  const engine::Scene* _tappedIn = nullptr;
};

}  // namespace app::autoplay

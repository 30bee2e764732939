#pragma once
#include "app/autoplay/AutoplayStrategy.h"

namespace app::autoplay {

/// The main menu with no popup up: tap play.
class MenuStrategy : public AutoplayStrategy {
 public:
  static constexpr const char* PlayButtonName = "PlayButton";

  bool Applies(engine::World& world) const override;
  void Play(engine::World& world, Finger& finger) override;
};

}  // namespace app::autoplay

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayStrategy.h"
#include "engine/Math.h"

namespace app::autoplay {

/// A popup with one button to go on: once the button has grown to `minScale` and stands
/// still (a window slides in), tap it once per popup.
class PopupButtonStrategy : public AutoplayStrategy {
 public:
  PopupButtonStrategy(std::string popupName, std::string buttonName, float minScale)
      : _popupName(std::move(popupName)), _buttonName(std::move(buttonName)), _minScale(minScale) {}

  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  std::string _popupName;
  std::string _buttonName;
  float _minScale;
  uint64_t _tappedPopup = 0;
  // Where the button was last seen, to tell a resting button from a sliding one.
  std::optional<engine::Vector2> _lastPoint;
};

}  // namespace app::autoplay

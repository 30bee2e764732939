#pragma once
#include <cstdint>

#include "app/autoplay/AutoplayStrategy.h"

namespace app::autoplay {

/// The end of a delivery: once the leave button has popped in, tap it once.
class EndPopupStrategy : public AutoplayStrategy {
 public:
  static constexpr const char* PopupName = "PopupRunnerEnd";
  static constexpr const char* LeaveButtonName = "LeaveButton";

  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;

 private:
  uint64_t _tappedPopup = 0;
};

}  // namespace app::autoplay

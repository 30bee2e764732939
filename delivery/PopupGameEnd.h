#pragma once
#include <functional>
#include <vector>

#include "delivery/EndGameCharsIcons.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/PopupScreenWindow.h"

namespace delivery {

/// The end-of-cycle popup: every client happy, a closing voice, then the continue button.
/// Showing it counts the finished cycle.
class PopupGameEnd : public ui::PopupScreenWindow {
 public:
  static constexpr const char* BigCycleCountPrefs = "BIG_CYCLE_COUNT";
  static constexpr const char* AllDeliveredVoice = "v_allCakesDelivered";
  static constexpr float WindowDelay = 0.8f;
  static constexpr float TransitionButtonDelay = 2.5f;

  std::vector<engine::Ref<EndGameCharsIcons>> _endGameCharsIcons;
  engine::Ref<engine::GameObject> _transitionButton;

  /// Receives the close action from the popup's creation arguments.
  void Inject(di::Container& c) override;

  void Init(std::function<void()> onCloseCallback) { _popupCloseCallback = std::move(onCloseCallback); }

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;

 private:
  std::function<void()> _popupCloseCallback;
  bool _counted = false;
};

}  // namespace delivery

#pragma once
#include "engine/RunLocal.h"
#include "ui/AbstractToucheObject.h"

namespace ui {

/// A hidden touch target of the tester tools. Debug builds act on every click; release
/// builds first need one long hold, which unlocks every such button until the process ends.
/// The hold is timed on the real-time clock, so changing the device clock neither unlocks
/// nor blocks it.
class AbstractDebugActivationButton : public AbstractToucheObject {
 public:
  /// How long a press must last before its click unlocks, in seconds.
  static constexpr double UnlockHoldSeconds = 5.0;

  /// Whether the buttons are unlocked in this process.
  static bool Unlocked() { return *_enabled; }
  /// Locks them again (a fresh process; tests).
  static void ResetUnlock() { *_enabled = false; }

 protected:
  AbstractDebugActivationButton() = default;
  void Presed() override;
  void Action() override;
  void Released() override {}
  virtual void Activation() = 0;

 private:
  static inline engine::RunLocal<bool> _enabled{false};
  double _pressedDateTime = -1;
};

}  // namespace ui

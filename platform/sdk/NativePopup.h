#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Callbacks.h"

namespace sdk {

/// How a native popup ended: the button pressed, or dismissed (back key, tap outside).
struct PopupAnswer {
  int button = -1;    ///< index into the dialog's buttons; -1 when dismissed
  std::string label;  ///< the pressed button's label; empty when dismissed
  bool Dismissed() const { return button < 0; }
};

/// The OS's own alert dialog. Showing is immediate; the answer arrives by the callback mode,
/// exactly once per dialog. Several dialogs may be open; the newest is on top.
class NativePopup {
 public:
  static constexpr size_t kMaxButtons = 3;

  struct Dialog {
    int id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };

  /// Shows a dialog. Buttons past the third and repeated labels are dropped (logged). With no
  /// button left, nothing is shown, the error is logged and 0 returned; otherwise the id.
  static int Show(std::string title, std::string message, std::vector<std::string> buttons,
                  std::function<void(const PopupAnswer&)> onAnswer);

  // Test side: the user.
  static std::optional<Dialog> Top();
  static std::vector<Dialog> Open();
  /// Presses a button of the top dialog; false (and nothing happens) when there is none.
  static bool PressButton(size_t index);
  static bool PressButton(std::string_view label);
  /// Back key or a tap outside the top dialog.
  static bool Dismiss();

  static void SetCallbackMode(CallbackMode mode);
  static size_t ReleaseHeld();
  static void WaitIdle();
  /// "show ...", "press ...", "dismiss ..." lines, in order.
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk

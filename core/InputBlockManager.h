#pragma once

namespace core {

/// The shared list of input blockers: while any object is registered, the toolkit's touch
/// input is off for the whole app. One registration per object, removed by one call.
class InputBlockManager {
 public:
  /// No blocker is registered.
  static bool IsInputEnabled();
  /// `state` false registers `obj` as a blocker, true removes it. Only a change of the list
  /// sets the toolkit's switch (on exactly when the list is empty).
  static void SetInputState(const void* obj, bool state);
};

}  // namespace core

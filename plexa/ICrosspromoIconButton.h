#pragma once

namespace plexa {

/// An in-scene cross-promotion icon button.
class ICrosspromoIconButton {
 public:
  virtual ~ICrosspromoIconButton() = default;

  /// Shows the icon when its rules allow; otherwise nothing happens.
  virtual void CheckForShow() = 0;
};

}  // namespace plexa

#pragma once

namespace core {

/// A screen that can take the back key before anything else (spelled so).
class IBackButtonListiner {
 public:
  virtual ~IBackButtonListiner() = default;
  /// It wants the back key now.
  virtual bool ActivateForBackButton() const = 0;
  /// Takes the press.
  virtual void BackButtonClick() = 0;
};

}  // namespace core

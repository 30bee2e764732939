#pragma once

namespace core {

/// Starts the banner rotation; the main menu's first visit of a run calls it.
class IBannerShow {
 public:
  virtual ~IBannerShow() = default;
  virtual void Show() = 0;
};

}  // namespace core

#pragma once

namespace core {

/// Starts the banner rotation; the main menu asks it on its first pass.
class IBannerShow {
 public:
  virtual ~IBannerShow() = default;
  virtual void Show() = 0;
};

}  // namespace core

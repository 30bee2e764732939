#pragma once

namespace services {

/// The other platform's native review: never available here.
class IOSNativeReview {
 public:
  bool IsAvailable() const { return false; }
  void Show();
  static bool IsAvailableStatic() { return false; }
  static void ShowStatic() {}
};

}  // namespace services

#pragma once
#include <string>
#include <string_view>

namespace plexa {

/// The trace lines and outbound links of the cross-promotion.
class CrosspromoTrace {
 public:
  /// 'crosspromo show <kind> <bundle id>'.
  static void Show(std::string_view kind, std::string_view bundleId);
  /// 'crosspromo click <bundle id>', at the tap.
  static void Click(std::string_view bundleId);
  /// Opens a remote link when it is a store, https or http address; logs and ignores others.
  static void OpenUrl(const std::string& url);
};

}  // namespace plexa

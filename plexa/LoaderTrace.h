#pragma once
#include <string_view>

namespace plexa {

/// The trace and log lines of the runtime loaders.
class LoaderTrace {
 public:
  /// 'plexa <kind> from remote|cache|builtin'.
  static void HandedOver(std::string_view kind, std::string_view source);
  /// A warning that a kind (or another app's information) has no copy at all, once per run.
  static void NoCopy(std::string_view kind);
};

}  // namespace plexa

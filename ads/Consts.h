#pragma once

namespace ads {

struct Consts {
  /// Switches on the no-op provider's debug actions.
  static constexpr bool IsDummyEnabled = false;
};

}  // namespace ads

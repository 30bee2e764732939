#pragma once
#include <cstdint>

namespace plexa {

/// Show limits shared by the featured ads' and the icons' settings rows. An ad is offered while
/// the minutes since its last show are at least `CooldownTimer`, its shows are below
/// `LimitShow` and its clicks below `ClickDisable`.
struct AbstractAdTypeSettings {
  /// Minutes after the last show before the next.
  int32_t CooldownTimer = 0;
  int32_t LimitShow = 0;
  int32_t ClickDisable = 0;

  bool operator==(const AbstractAdTypeSettings&) const = default;
};

}  // namespace plexa

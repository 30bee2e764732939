#pragma once
#include "engine/Time.h"

namespace plexa {

/// Base of the eight top-level remote kinds.
struct AbstractPlexaData {
  /// Local time of the last store in the data holder; never read from or written to JSON.
  engine::Time::Clock::time_point LastUpdateTime{};

  bool operator==(const AbstractPlexaData&) const = default;
};

}  // namespace plexa

#pragma once
#include <string_view>

#include "plexa/AdType.h"

namespace ads {

// One definition of the ad kinds, shared with the remote records that name them.
using plexa::AdType;

/// The value's name ("Banner", "Interstitial", "Rewarded"), as log lines and analytics write it.
constexpr std::string_view ToString(AdType type) { return plexa::EnumName(type); }

}  // namespace ads

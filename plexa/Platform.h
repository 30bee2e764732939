#pragma once
#include "plexa/PlexaEnum.h"

namespace plexa {

/// The platform a remote path is built for.
enum class Platform : int { Unknown = 0, Android = 1, iOS = 2 };

template <>
struct EnumInfo<Platform> {
  static constexpr bool kUnknownIsZero = true;
  static constexpr std::array<std::pair<Platform, std::string_view>, 3> kValues{{
      {Platform::Unknown, "Unknown"}, {Platform::Android, "Android"}, {Platform::iOS, "iOS"}}};
};

}  // namespace plexa

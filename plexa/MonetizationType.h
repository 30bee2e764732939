#pragma once
#include "plexa/PlexaEnum.h"

namespace plexa {

/// The remote monetisation type. The numbers are stored in preferences, hence 4 and not 2.
enum class MonetizationType : int { Unknown = 0, AdsPriority = 1, CustomPriority1 = 4 };

template <>
struct EnumInfo<MonetizationType> {
  static constexpr bool kUnknownIsZero = true;
  static constexpr std::array<std::pair<MonetizationType, std::string_view>, 3> kValues{{
      {MonetizationType::Unknown, "Unknown"},
      {MonetizationType::AdsPriority, "AdsPriority"},
      {MonetizationType::CustomPriority1, "CustomPriority1"}}};
};

}  // namespace plexa

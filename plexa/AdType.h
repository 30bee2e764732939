#pragma once
#include "plexa/PlexaEnum.h"

namespace plexa {

/// The ad kinds. Kept here beside the remote records that name them, so the ad layer and
/// the cross-promotion read one definition; log lines use the value's name.
enum class AdType : int { Unknown = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

template <>
struct EnumInfo<AdType> {
  static constexpr bool kUnknownIsZero = true;
  static constexpr std::array<std::pair<AdType, std::string_view>, 4> kValues{{
      {AdType::Unknown, "Unknown"},
      {AdType::Banner, "Banner"},
      {AdType::Interstitial, "Interstitial"},
      {AdType::Rewarded, "Rewarded"}}};
};

}  // namespace plexa

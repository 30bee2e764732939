#pragma once
#include "plexa/PlexaEnum.h"

namespace plexa {

/// The forms of cross-promotion icons; `WinPopup` uses the big icon's image.
enum class CrosspromoIconType : int { Unknown = 0, Small = 1, Big = 2, WinPopup = 3 };

template <>
struct EnumInfo<CrosspromoIconType> {
  static constexpr bool kUnknownIsZero = true;
  static constexpr std::array<std::pair<CrosspromoIconType, std::string_view>, 4> kValues{{
      {CrosspromoIconType::Unknown, "Unknown"},
      {CrosspromoIconType::Small, "Small"},
      {CrosspromoIconType::Big, "Big"},
      {CrosspromoIconType::WinPopup, "WinPopup"}}};
};

}  // namespace plexa

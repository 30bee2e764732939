#pragma once
#include "plexa/PlexaEnum.h"

namespace plexa {

/// What a promoted app's banner is: a ".png" picture or a ".mp4" video.
/// A number outside these is kept as read; an unknown name makes the file unreadable.
enum class CrosspromoAdContentType : int { Image = 0, Video = 1 };

template <>
struct EnumInfo<CrosspromoAdContentType> {
  static constexpr bool kUnknownIsZero = false;
  static constexpr std::array<std::pair<CrosspromoAdContentType, std::string_view>, 2> kValues{{
      {CrosspromoAdContentType::Image, "Image"}, {CrosspromoAdContentType::Video, "Video"}}};
};

}  // namespace plexa

#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plexa {

/// Whether downloaded or cached bytes are the medium their cache path names: the views
/// show whatever is cached, so only a copy that passes may be kept.
class MediaCheck {
 public:
  /// Empty when the bytes are sound for `path`'s kind, else the reason. An image (".png",
  /// ".jpg", ".jpeg") must decode within the decoder's 4096 pixels a side; a video (".mp4")
  /// must start with an "ftyp" box and its top-level boxes must fill it exactly, as long as
  /// they declare; anything else must not be empty.
  static std::string Problem(std::string_view path, std::span<const uint8_t> bytes);
};

}  // namespace plexa

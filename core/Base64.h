#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Standard alphabet, "=" padding, no line breaks.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);
  /// Throws std::invalid_argument on text that is not Base64 (wrong length, stray characters).
  static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace core

#pragma once
#include <string>

namespace core {

/// Turns Arabic letters into their joined presentation forms (isolated, initial, medial,
/// final, and the lam-alef ligatures), in logical order, for labels that draw characters
/// one by one. Diacritics are dropped first; digits are left as they are.
class ArabicShaper {
 public:
  static std::u32string Shape(const std::u32string& text);
};

/// UTF-8 to code points and back; bad bytes become U+FFFD.
std::u32string Utf8ToUtf32(const std::string& text);
std::string Utf32ToUtf8(const std::u32string& text);

}  // namespace core

#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace core {

/// Text helpers: colour markup, Base64, gzip and right-to-left fixing.
class StringExtensions {
 public:
  /// "<color=#RRGGBB>text</color>", alpha dropped.
  static std::string Color(std::string_view text, engine::Color color);
  /// Six upper-case hexadecimal digits of red, green and blue.
  static std::string ToHexRGB(engine::Color color);

  /// Editor-only log lines; nothing outside the editor.
  static void LogEditor(std::string_view text);
  static void LogEditor(std::string_view text, engine::Color color);

  /// Base64 of the UTF-8 bytes; no cipher is involved.
  static std::string EncryptToBase64(std::string_view text);
  /// Restores missing "=" padding, then decodes. Throws std::invalid_argument on text that is not Base64.
  static std::string DecryptFromBase64ToString(std::string_view text);

  /// Base64 of: the byte count as 4 bytes little-endian, then the gzip stream of the UTF-8 bytes.
  static std::string CompressString(std::string_view text);
  /// The inverse. Throws std::invalid_argument when the text is not in that form, including
  /// a length prefix that is negative, too large or does not match the inflated bytes.
  static std::string DecompressString(std::string_view text);

  /// The characters (code points) in reverse order.
  static std::string ArabicReverseText(std::string_view text);
  /// Prepares right-to-left Arabic text for the rich-text labels: line order reversed,
  /// letters shaped, characters reversed, tag runs turned back, "{0}" placeholders restored.
  static std::string FixArabicString(std::string_view text);

  /// The largest text DecompressString accepts.
  static constexpr int kMaxDecompressedBytes = 64 * 1024 * 1024;
};

}  // namespace core

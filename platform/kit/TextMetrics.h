#pragma once
#include <string>
#include <string_view>

namespace kit {

/// The headless text metric shared by every text component: a fixed advance per glyph
/// and a fixed line height, both per unit of font size, so layout tests are exact.
struct TextMetrics {
  static constexpr float kAdvance = 0.5f;     ///< glyph width per unit of font size
  static constexpr float kLineHeight = 1.0f;  ///< line height per unit of font size

  /// Glyphs on the widest line and the number of lines (0 for empty text).
  struct Extent {
    int widestLine = 0;
    int lines = 0;
    int glyphs = 0;  ///< all glyphs, line breaks excluded
  };

  /// Counts UTF-8 code points, so shaped Arabic measures by letters, not bytes.
  static Extent Measure(std::string_view text);
  /// Like Measure, but a line longer than `maxGlyphsPerLine` (> 0) breaks onto the next.
  static Extent MeasureWrapped(std::string_view text, int maxGlyphsPerLine);

  /// The text as drawn: markup tags removed, an inline `<sprite ...>` kept as one glyph
  /// (U+FFFC). A '<' that opens no complete tag is literal text.
  static std::string StripMarkup(std::string_view text);
};

}  // namespace kit

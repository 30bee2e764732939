/*
 * Measures text by counting glyphs and lines, and strips markup tags. Measuring splits the text
 * into code points, closes a line at each newline and once more at the end. It counts tags as
 * ordinary glyphs, so rich text has to go through StripMarkup first to be measured as drawn.
 */
#include "kit/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace kit {
namespace {

// In UTF-8 the bytes after the first of a character have the top bits 10.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Splits into code points without validating: a stray byte counts as one glyph.
std::vector<std::string_view> CodePoints(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i + 1;
    while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j]))) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

constexpr std::string_view kObjectReplacement = "\xEF\xBF\xBC";

}  // namespace

TextMetrics::Extent TextMetrics::Measure(std::string_view text) { return MeasureWrapped(text, 0); }

TextMetrics::Extent TextMetrics::MeasureWrapped(std::string_view text, int maxGlyphsPerLine) {
  Extent e;
  if (text.empty()) return e;
  auto finishLine = [&](int glyphs) {
    if (maxGlyphsPerLine > 0 && glyphs > maxGlyphsPerLine) {
      // Rounds up: 7 glyphs at 3 per line take (7 + 2) / 3 = 3 lines.
      e.lines += (glyphs + maxGlyphsPerLine - 1) / maxGlyphsPerLine;
      e.widestLine = std::max(e.widestLine, maxGlyphsPerLine);
    } else {
      e.lines += 1;
      e.widestLine = std::max(e.widestLine, glyphs);
    }
  };
  int line = 0;
  for (auto cp : CodePoints(text)) {
    if (cp == "\n") {
      finishLine(line);
      line = 0;
    } else if (cp != "\r") {
      ++line;
      ++e.glyphs;
    }
  }
  // The last line has no newline to close it, so a text ending in a newline counts one more, empty
  // line.
  finishLine(line);
  return e;
}

std::string TextMetrics::StripMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // Stopping at another '<' leaves the first one literal: "a<<b>c" gives "a<c".
      size_t close = text.find_first_of("<>", i + 1);
      if (close != std::string_view::npos && text[close] == '>' && close > i + 1) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.starts_with("sprite")) out += kObjectReplacement;
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace kit

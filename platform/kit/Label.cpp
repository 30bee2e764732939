/*
 * Measures a label and cuts its visible text. Every result starts from the text with markup
 * stripped. Width and height multiply the TextMetrics counts by the effective font size, so
 * auto-sizing changes both, while maxVisibleCharacters affects only displayedText.
 */
#include "kit/Label.h"

#include <algorithm>
#include <array>
#include <limits>

#include "kit/TextMetrics.h"

namespace kit {
namespace {

// Indexed by the enum's value, so the order must match TextAlignment exactly.
constexpr std::array<std::string_view, 12> kAlignmentNames = {
    "TopLeft", "Top",   "TopRight", "TopJustified", "Left",        "Center",
    "Right",   "Justified", "BottomLeft", "Bottom", "BottomRight", "BottomJustified",
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string_view ToString(TextAlignment a) { return kAlignmentNames.at(static_cast<size_t>(a)); }

std::optional<TextAlignment> TextAlignmentFromName(std::string_view name) {
  for (size_t i = 0; i < kAlignmentNames.size(); ++i)
    if (kAlignmentNames[i] == name) return static_cast<TextAlignment>(i);
  return std::nullopt;
}

float Label::effectiveFontSize() const {
  if (!enableAutoSizing) return fontSize;
  auto e = TextMetrics::Measure(TextMetrics::StripMarkup(text));
  // The tighter axis wins. With no bounded axis or no text the fit stays infinite, and the clamp
  // yields fontSizeMax.
  float fit = std::numeric_limits<float>::infinity();
  if (rectSize.x > 0 && e.widestLine > 0)
    fit = std::min(fit, rectSize.x / (static_cast<float>(e.widestLine) * TextMetrics::kAdvance));
  if (rectSize.y > 0 && e.lines > 0)
    fit = std::min(fit, rectSize.y / (static_cast<float>(e.lines) * TextMetrics::kLineHeight));
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  return std::clamp(fit, fontSizeMin, std::max(fontSizeMin, fontSizeMax));
}

float Label::renderedWidth() const {
  auto e = TextMetrics::Measure(TextMetrics::StripMarkup(text));
  return static_cast<float>(e.widestLine) * TextMetrics::kAdvance * effectiveFontSize();
}

float Label::renderedHeight() const {
  auto e = TextMetrics::Measure(TextMetrics::StripMarkup(text));
  return static_cast<float>(e.lines) * TextMetrics::kLineHeight * effectiveFontSize();
}

int Label::characterCount() const { return TextMetrics::Measure(TextMetrics::StripMarkup(text)).glyphs; }

std::string Label::displayedText() const {
  std::string plain = TextMetrics::StripMarkup(text);
  std::string shown;
  int glyphs = 0;
  size_t i = 0;
  while (i < plain.size()) {
    // Takes a whole UTF-8 sequence, so the cut never splits a character: a two-byte letter gives j
    // - i = 2.
    size_t j = i + 1;
    while (j < plain.size() && IsContinuation(static_cast<unsigned char>(plain[j]))) ++j;
    // Line breaks do not use up the limit: "a", a break and "bc" with a limit of 2 show "a", the
    // break and "b".
    bool lineBreak = plain[i] == '\n' || plain[i] == '\r';
    if (!lineBreak) {
      if (glyphs >= maxVisibleCharacters) break;
      ++glyphs;
    }
    shown.append(plain, i, j - i);
    i = j;
  }
  return shown;
}

}  // namespace kit

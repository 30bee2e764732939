#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kit {

/// Horizontal and vertical placement of a label's text in its rectangle. Game code
/// mirrors alignments by name (Left <-> Right), so the names are part of the contract.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  TopJustified,
  Left,
  Center,
  Right,
  Justified,
  BottomLeft,
  Bottom,
  BottomRight,
  BottomJustified,
};

std::string_view ToString(TextAlignment a);
/// The alignment of that exact name; empty for an unknown name.
std::optional<TextAlignment> TextAlignmentFromName(std::string_view name);

/// A rich-text label: markup tags are not drawn, `<sprite name="...">` draws as one glyph.
/// Its rendered size is the shared text metric at the (possibly auto-sized) font size.
class Label : public engine::Behaviour {
 public:
  std::string text;
  std::string font;
  engine::Color color = engine::Color::white();
  TextAlignment alignment = TextAlignment::TopLeft;
  /// Reads right to left. The text is drawn in the order given: right-to-left text comes
  /// already laid out from left to right, so the flag changes neither order nor size.
  bool isRightToLeftText = false;
  /// Glyphs drawn from the start; the rest is hidden but still measured.
  int maxVisibleCharacters = 99999;
  /// World units per line.
  float fontSize = 1.0f;
  /// Shrinks (or grows) the font to fit `rectSize`, within [fontSizeMin, fontSizeMax].
  bool enableAutoSizing = false;
  float fontSizeMin = 0.1f;
  float fontSizeMax = 1.0f;
  /// The layout rectangle (world units); 0 on an axis means unbounded.
  engine::Vector2 rectSize{0, 0};

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  /// The font size the text is drawn at.
  float effectiveFontSize() const;
  float renderedWidth() const;
  float renderedHeight() const;
  engine::Vector2 renderedSize() const { return {renderedWidth(), renderedHeight()}; }
  /// Glyphs of the text without markup (an inline sprite counts as one).
  int characterCount() const;
  /// What a reader sees, from left to right: markup removed, cut at `maxVisibleCharacters`.
  std::string displayedText() const;
};

}  // namespace kit

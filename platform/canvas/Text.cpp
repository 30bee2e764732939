/*
 * Sizes a label for layout by counting characters and lines with the shared text metric, then
 * scaling by the font size. Width and height both go through MeasureText, so they agree on where
 * lines break.
 */
#include "canvas/Text.h"

#include <cmath>

#include "canvas/RectTransform.h"
#include "engine/GameObject.h"
#include "kit/TextMetrics.h"

namespace canvas {
namespace {

kit::TextMetrics::Extent MeasureText(const Text& t) {
  std::string shown = t.richText ? kit::TextMetrics::StripMarkup(t.text) : t.text;
  int perLine = 0;
  if (t.wrap && t.fontSize > 0) {
    // The budget is at least 1, so a very narrow rectangle is not mistaken for 0, the value passed
    // without wrapping.
    if (auto* r = t.gameObject().GetComponent<RectTransform>(); r && r->width() > 0)
      perLine = std::max(1, static_cast<int>(std::floor(r->width() / (kit::TextMetrics::kAdvance * t.fontSize))));
  }
  return kit::TextMetrics::MeasureWrapped(shown, perLine);
}

}  // namespace

float Text::preferredWidth() const {
  return static_cast<float>(MeasureText(*this).widestLine) * kit::TextMetrics::kAdvance * static_cast<float>(fontSize);
}

float Text::preferredHeight() const {
  return static_cast<float>(MeasureText(*this).lines) * kit::TextMetrics::kLineHeight * static_cast<float>(fontSize);
}

}  // namespace canvas

/*
 * Recomputes the background's width from the text each frame and leaves its height alone.
 */
#include "delivery/CurrencyViewAutoscaler.h"

#include <algorithm>
#include <cmath>

namespace delivery {

void CurrencyViewAutoscaler::Update() {
  kit::Label* text = _text.get();
  kit::SlicedSprite* bg = _bg.get();
  if (!text || !bg) return;
  const float rendered = text->renderedWidth();
  const float w = rendered < 0 ? 0 : rendered * 100;
  const float b = _useOffsetInsteadBorder ? std::fabs(_textOffset) : bg->borders.left * bg->GetUntrimmedBounds().size.x;
  // With the offset as border, offset 0.2 and text 1.5 give 20 + 150 + 20 = 190, or _minWidth if
  // larger.
  bg->dimensions = {std::max(_minWidth, b * 100 + w + _textOffset * 100), bg->dimensions.y};
}

}  // namespace delivery

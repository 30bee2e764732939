/*
 * Sets a credit line's text and measures it; Refresh and GetHeight need the text laid out first,
 * as they read rendered sizes.
 */
#include "services/AuthorsLabel.h"

#include "engine/GameObject.h"
#include "kit/Bounds.h"
#include "kit/Label.h"
#include "kit/Sprite.h"

namespace services {

void AuthorsLabel::Init(LabelType type, const std::string& text) {
  Type = type;
  if (auto* l = _label.get()) l->text = text;
}

float AuthorsLabel::GetHeight() const { return _label ? _label->renderedHeight() : 0.0f; }

void AuthorsLabel::Refresh() {
  auto* bg = _bg.get();
  if (!bg) return;
  const float scaleX = bg->transform().localScale().x;
  if (scaleX == 0) return;  // a flattened background has no width to fit; keep it
  // Dividing by the scale cancels the background's own stretch: text 4 wide plus 1.5 at scale 2
  // gives 2.75 units, which are then turned into pixels.
  const float width = ((_label ? _label->renderedWidth() : 0.0f) + _bgDeltaSizeX) / scaleX;
  bg->dimensions.x = width * kit::kPixelsPerUnit;
}

}  // namespace services

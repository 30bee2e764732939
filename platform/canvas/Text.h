#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "kit/TextMesh.h"

namespace canvas {

/// A canvas text label. Its preferred size follows the shared text metric at the font
/// size, in canvas units; with `wrap` on, lines break at the rectangle's width.
class Text : public engine::Behaviour {
 public:
  std::string text;
  engine::Color color = engine::Color::black();
  int fontSize = 14;
  kit::TextAnchor alignment = kit::TextAnchor::UpperLeft;
  /// Markup tags are not drawn (nor measured).
  bool richText = true;
  bool wrap = false;
  bool raycastTarget = true;

  float preferredWidth() const;
  float preferredHeight() const;
};

}  // namespace canvas

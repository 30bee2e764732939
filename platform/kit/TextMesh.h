#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "kit/Bounds.h"

namespace kit {

/// The nine anchors of a text block, as the toolkit numbers them.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The toolkit's plain text label (no markup). Its size follows the shared text metric
/// times its scale.
class TextMesh : public engine::Behaviour {
 public:
  std::string font;
  engine::Vector3 scale{1, 1, 1};
  TextAnchor anchor = TextAnchor::UpperLeft;
  engine::Color color = engine::Color::white();

  const std::string& text() const { return text_; }
  /// Raises `textChanged` when the text differs from the current one.
  void SetText(std::string text);
  /// Raised after the text changed.
  engine::Event<TextMesh&> textChanged;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  /// Local bounds the text would take, placed around the object by the anchor.
  Bounds GetEstimatedMeshBoundsForString(std::string_view text) const;
  /// The same for the current text.
  Bounds EstimatedBounds() const { return GetEstimatedMeshBoundsForString(text_); }

 private:
  std::string text_;
};

}  // namespace kit

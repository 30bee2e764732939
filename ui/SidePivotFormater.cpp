/*
 * Moves each pivot to a world x worked out from the label's position, text width and alignment,
 * leaving y and z alone.
 */
#include "ui/SidePivotFormater.h"

#include <string_view>

namespace ui {

void SidePivotFormater::Rebuild() {
  Place(_rightPivot, Direction::right);
  Place(_leftPivot, Direction::left);
}

void SidePivotFormater::Place(const PivotData& pivot, Direction direction) {
  engine::GameObject* target = pivot.Transform();
  kit::Label* label = _textMesh.get();
  if (!target || !label) return;
  const float rectWidth = label->rectSize.x;
  const float textWidth = label->renderedWidth();
  const std::string_view alignment = kit::ToString(label->alignment);
  float side = 0;
  if (alignment.find("Left") != std::string_view::npos)
    side = -1;
  else if (alignment.find("Right") != std::string_view::npos)
    side = 1;
  // With a rectangle 200 wide, text 100 wide, right alignment and offsets of 10, the text centre
  // lies 50 right of the label, so the right pivot lands at +110 and the left one at -10.
  const float x = (rectWidth - textWidth) * 0.5f * side +
                  (textWidth * 0.5f + pivot.Offset()) * static_cast<float>(static_cast<int>(direction)) +
                  label->transform().position().x;
  engine::Transform& t = target->transform();
  engine::Vector3 p = t.position();
  t.SetPosition({x, p.y, p.z});
}

}  // namespace ui

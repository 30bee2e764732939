/*
 * Moves this object to the middle of the left edge of the label's text, plus a fixed offset, and
 * does so again on each text change while enabled. A moved label or a changed anchor is picked up
 * only at the next update.
 */
#include "ui/TextFormaterOffset.h"

#include "engine/GameObject.h"

namespace ui {

const std::map<kit::TextAnchor, std::pair<float, float>>& TextFormaterOffset::_offsetDic() {
  using A = kit::TextAnchor;
  // x runs from the left edge (0 to -1), y around the middle (-0.5 to 0.5).
  static const std::map<A, std::pair<float, float>> table{
      {A::UpperLeft, {0, -0.5f}},   {A::UpperCenter, {-0.5f, -0.5f}},  {A::UpperRight, {-1, -0.5f}},
      {A::MiddleLeft, {0, 0}},      {A::MiddleCenter, {-0.5f, 0}},     {A::MiddleRight, {-1, 0}},
      {A::LowerLeft, {0, 0.5f}},    {A::LowerCenter, {-0.5f, 0.5f}},   {A::LowerRight, {-1, 0.5f}},
  };
  return table;
}

void TextFormaterOffset::OnEnable() {
  if (kit::TextMesh* mesh = _targetTextMesh.get())
    _textConnection = mesh->textChanged.Subscribe([this](kit::TextMesh&) { UpdateOffset(); });
}

void TextFormaterOffset::OnDisable() { _textConnection.Disconnect(); }

void TextFormaterOffset::UpdateOffset() {
  kit::TextMesh* mesh = _targetTextMesh.get();
  if (!mesh) return;
  const auto& table = _offsetDic();
  auto it = table.find(mesh->anchor);
  if (it == table.end()) return;
  const auto [fx, fy] = it->second;
  const engine::Vector3 size = mesh->EstimatedBounds().size;
  const engine::Vector3 labelPos = mesh->transform().localPosition();
  engine::Transform& t = transform();
  // For a centred label at x 10 with text 4 wide and no offset, x is 4 * -0.5 + 10 = 8. Local
  // positions are mixed here, so both objects need matching parent spaces.
  t.SetLocalPosition({size.x * fx + _offset.x + labelPos.x, size.y * fy + _offset.y + labelPos.y, t.localPosition().z});
}

}  // namespace ui

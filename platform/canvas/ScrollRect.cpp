/*
 * Turns normalized scroll values into an offset of the content, and stacks rows downwards from a
 * rectangle's top edge. The setters move the content before raising onValueChanged, so listeners
 * see it in place.
 */
#include "canvas/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace canvas {
namespace {

float Clean(float v) { return std::isnan(v) ? 0.0f : engine::Clamp01(v); }

}  // namespace

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  v = Clean(v);
  if (v == vertical_) return;
  vertical_ = v;
  Apply();
  onValueChanged.Raise({horizontal_, vertical_});
}

void ScrollRect::SetHorizontalNormalizedPosition(float h) {
  h = Clean(h);
  if (h == horizontal_) return;
  horizontal_ = h;
  Apply();
  onValueChanged.Raise({horizontal_, vertical_});
}

void ScrollRect::Apply() {
  auto* c = content.get();
  auto* view = gameObject().GetComponent<RectTransform>();
  if (!c || !view) return;
  engine::Vector3 p = c->transform().localPosition();
  // Value 1 shows the top. Content 300 high in a view of 100 sits at y 0 for value 1 and at 200
  // for value 0; content that fits stays at 0.
  if (vertical) p.y = (1 - vertical_) * std::max(0.0f, c->height() - view->height());
  if (horizontal) p.x = -horizontal_ * std::max(0.0f, c->width() - view->width());
  c->transform().SetLocalPosition(p);
}

void VerticalStack::Rebuild() {
  std::vector<engine::Transform*> rows;
  float total = paddingTop;
  for (auto* child : transform().children()) {
    auto& go = child->gameObject();
    auto* r = go.GetComponent<RectTransform>();
    if (!r || !go.activeSelf()) continue;
    // Spacing goes only between rows, so the first adds none.
    total += r->height() + (rows.empty() ? 0 : spacing);
    rows.push_back(child);
  }
  height_ = total;
  auto* self = gameObject().GetComponent<RectTransform>();
  // Resize first: the rows hang from the top edge, which moves with the height.
  if (fitHeight && self) self->SetHeight(height_);
  float top = self ? self->height() * (1 - self->pivot.y) : 0;
  float cursor = paddingTop;
  for (auto* row : rows) {
    auto* r = row->gameObject().GetComponent<RectTransform>();
    engine::Vector3 p = row->localPosition();
    // Height 100 with pivot 0.5 puts the top at 50; without padding, a first row 20 high with
    // pivot 0.5 lands at 40.
    p.y = top - cursor - r->height() * (1 - r->pivot.y);
    row->SetLocalPosition(p);
    cursor += r->height() + spacing;
  }
}

}  // namespace canvas

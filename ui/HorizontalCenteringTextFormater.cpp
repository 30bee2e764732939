/*
 * Lays labels out in two passes: the first collects the active ones and their total width, the
 * second walks from the left edge placing each centre.
 */
#include "ui/HorizontalCenteringTextFormater.h"

#include "physics/Collider.h"

namespace ui {

void HorizontalCenteringTextFormater::Rebuild() {
  std::vector<kit::Label*> labels;
  std::vector<engine::GameObject*> objects;
  for (const LabelData& entry : _list) {
    kit::Label* label = entry.Label();
    // Its own flag: a row under a hidden parent still keeps its place.
    if (!label || !label->gameObject().activeSelf()) continue;
    labels.push_back(label);
    // An entry with its own object moves that object instead of the label, though the width is
    // still the label's.
    objects.push_back(entry.Transform() ? entry.Transform() : &label->gameObject());
  }
  // Also protects the unsigned size() - 1 below, which would wrap around for an empty row.
  if (labels.empty()) return;

  float total = _offset * static_cast<float>(labels.size() - 1);
  for (const kit::Label* label : labels) total += label->renderedWidth();

  // Widths 2 and 4 with offset 1 total 7: the cursor starts at -3.5 and the centres land at -2.5
  // and 1.5.
  float cursor = -total * 0.5f;
  for (size_t i = 0; i < labels.size(); ++i) {
    const float width = labels[i]->renderedWidth();
    cursor += width * 0.5f;
    engine::Transform& t = objects[i]->transform();
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({cursor, p.y, p.z});
    cursor += width * 0.5f + _offset;
    // The label's tap area follows its text.
    if (auto* collider = labels[i]->gameObject().GetComponent<engine::BoxCollider>()) {
      engine::Vector3 size = collider->size();
      collider->SetSize({width, size.y, size.z});
    }
  }
}

}  // namespace ui

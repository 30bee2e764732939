/*
 * Places each label at a running y that starts at 0 and falls by the label's height plus the gap.
 */
#include "ui/VerticalListFormater.h"

#include "engine/GameObject.h"

namespace ui {

void VerticalListFormater::Rebuild() {
  float y = 0;
  for (const engine::Ref<kit::Label>& ref : _list) {
    kit::Label* label = ref.get();
    if (!label || label->text.empty()) continue;
    engine::Transform& t = label->transform();
    engine::Vector3 p = t.localPosition();
    t.SetLocalPosition({p.x, y, p.z});
    y -= label->renderedHeight() + _offset;
  }
  // Two labels 10 high with a gap of 2 give -24 - 2 = -26.
  _height = y - _offset;
}

}  // namespace ui

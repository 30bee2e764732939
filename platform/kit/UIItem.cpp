#include "kit/UIItem.h"

#include "engine/World.h"
#include "kit/UIInput.h"

namespace kit {

UIItem::UIItem() {
  // The dispatch must be hooked into the frame before any touch can reach this item.
  if (auto* w = engine::World::CurrentOrNull()) w->Module<UIInputSystem>();
}

bool UIItem::isPressed() const {
  auto* w = engine::World::CurrentOrNull();
  return w && w->Module<UIInputSystem>().IsPressed(*this);
}

engine::Camera* UIItem::pressCamera() const {
  auto* w = engine::World::CurrentOrNull();
  return w ? w->Module<UIInputSystem>().PressCamera(*this) : nullptr;
}

void UIItem::SimulateClick() {
  engine::Ref<UIItem> self(this);
  onDown_.Raise();
  if (self) onClick_.Raise();
  if (self) onRelease_.Raise();
}

}  // namespace kit

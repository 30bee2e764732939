/*
 * Fills the debug panel's list with one button per module, then rebuilds the scroll area to the
 * height of the items.
 */
#include "services/ModulesListScrollableObject.h"

#include "di/Container.h"
#include "services/AbstractDebugModule.h"
#include "services/DebugFactory.h"
#include "services/DebugModuleButton.h"

namespace services {

void ModulesListScrollableObject::Inject(di::Container& c) { _debugFactory = c.TryResolve<DebugFactory>(); }

// Items go under the scroll content when there is one, else directly under this object.
engine::Transform* ModulesListScrollableObject::_rootObject() {
  canvas::ScrollRect* rect = _scrollRectBuilder ? _scrollRectBuilder->ScrollRect() : nullptr;
  return rect && rect->content ? &rect->content->transform() : &transform();
}

void ModulesListScrollableObject::Init(const std::vector<engine::Ref<AbstractDebugModule>>& modules) {
  for (const auto& ref : modules) {
    AbstractDebugModule* module = ref.get();
    if (!module) continue;
    DebugModuleButton* button = _debugFactory ? _debugFactory->CreateModuleButton() : nullptr;
    // Called before the button check, so a module is initialised even when no button could be
    // made, and before its button receives it.
    module->Init();
    if (!button) continue;
    button->Init(module);
    AddItem(button->gameObject().GetComponent<canvas::RectTransform>());
  }
  // Done once after the loop, so the height is taken with the buttons already added.
  if (_scrollRectBuilder) _scrollRectBuilder->Rebuild(ItemsHeight());
}

}  // namespace services

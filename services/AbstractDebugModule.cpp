/*
 * Builds a debug page and its widgets. Init clones the panel's template as the page's parent, lets
 * the subclass fill it through the Create methods, then hides it. Those methods take a widget from
 * the factory and add it to the scroll list; without a factory they return null, so callers must
 * check the result.
 */
#include "services/AbstractDebugModule.h"

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "services/DebugBaseButton.h"
#include "services/DebugFactory.h"
#include "services/DebugLabel.h"
#include "services/DebugModuleView.h"
#include "services/DebugPanel.h"
#include "services/DebugSeparatorLabel.h"

namespace services {

namespace {
template <class T>
canvas::RectTransform* RectOf(T* widget) {
  // The template keyword is required because the type of gameObject() depends on T.
  return widget ? widget->gameObject().template GetComponent<canvas::RectTransform>() : nullptr;
}
}  // namespace

void AbstractDebugModule::Inject(di::Container& c) {
  _container = &c;
  _debugFactory = c.TryResolve<DebugFactory>();
}

DebugPanel* AbstractDebugModule::debugPanel() const { return _container ? _container->TryResolve<DebugPanel>() : nullptr; }

void AbstractDebugModule::Init() {
  DebugPanel* panel = debugPanel();
  // An existing parent is kept, so a repeated Init makes no second copy. Without a panel or
  // template the page has no parent, but InitInner still runs.
  if (!_parent && panel && panel->ModuleTemplate()) {
    // Stays null if any link down to the scroll content is missing; the copy is then instantiated
    // with no parent transform.
    engine::Transform* under = nullptr;
    if (DebugModuleView* view = panel->ModuleView())
      if (ScrollRectBuilder* builder = view->ScrollRectBuilder())
        if (canvas::ScrollRect* rect = builder->ScrollRect())
          if (rect->content) under = &rect->content->transform();
    engine::GameObject* copy = engine::Instantiate(*panel->ModuleTemplate(), under);
    copy->SetActive(true);
    copy->name = ModuleName() + "Parent";
    _parent = copy->GetComponent<canvas::RectTransform>();
    if (!_parent) _parent = copy->AddComponent<canvas::RectTransform>();
  }
  // Widgets are built while the parent is still active. Hide then also raises OnHide, so listeners
  // attached before Init hear it once without a preceding OnShow.
  InitInner();
  Hide();
}

void AbstractDebugModule::Show() {
  if (_parent) _parent->gameObject().SetActive(true);
  _onShow.Raise();
}

void AbstractDebugModule::Hide() {
  if (_parent) _parent->gameObject().SetActive(false);
  _onHide.Raise();
}

DebugBaseButton* AbstractDebugModule::CreateButton(const std::string& label, std::function<void()> click) {
  DebugBaseButton* button = _debugFactory ? _debugFactory->CreateBaseButton() : nullptr;
  if (!button) return nullptr;
  button->Init(label, std::move(click));
  AddItem(RectOf(button));
  return button;
}

DebugBaseButton* AbstractDebugModule::CreateButton(ButtonLabelGetter labelGetter, std::function<void()> click) {
  // Created without an action because the real one needs a reference to the button, which exists
  // only after this call.
  DebugBaseButton* button = CreateButton(labelGetter ? labelGetter() : std::string(), {});
  if (!button) return nullptr;
  engine::Ref<DebugBaseButton> self(button);
  // The click runs before the label is read again, so a toggle whose getter gives "Off" shows "On"
  // right after the press. The button is looked up after the click and skipped if it is gone.
  button->SetAction([self, labelGetter = std::move(labelGetter), click = std::move(click)] {
    if (click) click();
    if (DebugBaseButton* b = self.get(); b && labelGetter) b->SetLabel(labelGetter());
  });
  return button;
}

DebugBaseDropDown* AbstractDebugModule::CreateDropDown(DebugBaseDropDown::Values values) {
  DebugBaseDropDown* dropdown = _debugFactory ? _debugFactory->CreateBaseDropDown() : nullptr;
  if (!dropdown) return nullptr;
  dropdown->Init(std::move(values));
  AddItem(RectOf(dropdown));
  return dropdown;
}

DebugLabel* AbstractDebugModule::CreateLabel(const std::string& title, const std::string& text) {
  DebugLabel* label = _debugFactory ? _debugFactory->CreateLabel(title, text) : nullptr;
  if (label) AddItem(RectOf(label));
  return label;
}

DebugSeparatorLabel* AbstractDebugModule::CreateSeparator(const std::string& title) {
  DebugSeparatorLabel* separator = _debugFactory ? _debugFactory->CreateSeparator(title) : nullptr;
  if (separator) AddItem(RectOf(separator));
  return separator;
}

}  // namespace services

#pragma once
#include <functional>
#include <string>

#include "canvas/RectTransform.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/AbstractScrollableObject.h"
#include "services/DebugBaseDropDown.h"

namespace services {

class DebugBaseButton;
class DebugFactory;
class DebugLabel;
class DebugPanel;
class DebugSeparatorLabel;

/// One page of the debug panel. Subclasses build their widgets once in `InitInner`;
/// the page is then only shown and hidden.
class AbstractDebugModule : public AbstractScrollableObject {
 public:
  using ButtonLabelGetter = std::function<std::string()>;

  void Inject(di::Container& c) override;

  engine::Sink<> OnShow() { return engine::Sink<>(_onShow); }
  engine::Sink<> OnHide() { return engine::Sink<>(_onHide); }

  virtual std::string ModuleName() const = 0;
  virtual float GetHeight() const { return ItemsHeight(); }
  void Init();
  virtual void Show();
  virtual void Hide();
  /// The module's own parent object under the module view; null before `Init`.
  canvas::RectTransform* Parent() const { return _parent.get(); }

 protected:
  AbstractDebugModule() = default;
  engine::Transform* _rootObject() override { return _parent ? &_parent->transform() : nullptr; }
  virtual void InitInner() = 0;

  DebugBaseButton* CreateButton(const std::string& label, std::function<void()> click);
  DebugBaseButton* CreateButton(ButtonLabelGetter labelGetter, std::function<void()> click);
  DebugBaseDropDown* CreateDropDown(DebugBaseDropDown::Values values);
  DebugLabel* CreateLabel(const std::string& title, const std::string& text);
  DebugSeparatorLabel* CreateSeparator(const std::string& title);

  /// Looked up on use: the modules are made with the panel.
  DebugPanel* debugPanel() const;

 private:
  di::Container* _container = nullptr;
  DebugFactory* _debugFactory = nullptr;
  engine::Ref<canvas::RectTransform> _parent;
  engine::Event<> _onShow;
  engine::Event<> _onHide;
};

}  // namespace services

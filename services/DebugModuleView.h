#pragma once
#include "canvas/Text.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "services/ScrollRectBuilder.h"

namespace services {

class AbstractDebugModule;

/// Shows one module's widgets in a scroll view, under the module's title.
class DebugModuleView : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<services::ScrollRectBuilder> _scrollRectBuilder;
  engine::Ref<canvas::Text> _moduleTitleLabel;

  services::ScrollRectBuilder* ScrollRectBuilder() const { return _scrollRectBuilder.get(); }
  AbstractDebugModule* CurrentModule() const { return _currentModule.get(); }
  /// Nothing when that module is shown already.
  void Show(AbstractDebugModule* module);
  void Hide();

 private:
  engine::Ref<AbstractDebugModule> _currentModule;
};

}  // namespace services

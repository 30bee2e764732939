#pragma once
#include "canvas/Image.h"
#include "engine/Math.h"
#include "services/AbstractDebugButton.h"

namespace services {

class AbstractDebugModule;
class DebugPanel;

/// A module's entry in the module list: green while its module is shown, white otherwise.
class DebugModuleButton : public AbstractDebugButton {
 public:
  static constexpr engine::Color ActiveColor{0.85f, 1, 0.66f, 1};
  static constexpr engine::Color InactiveColor{1, 1, 1, 1};

  /// Set on the template.
  engine::Ref<canvas::Image> _image;

  void Inject(di::Container& c) override;
  void Init(AbstractDebugModule* module);
  void Click() override;

 private:
  // Looked up on use: the panel may be made after this button.
  di::Container* _container = nullptr;
  engine::Ref<AbstractDebugModule> _debugModule;
  engine::Connections _moduleEvents;
};

}  // namespace services

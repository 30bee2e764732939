#pragma once
#include <memory>
#include <vector>

#include "core/SerializedPrefsBool.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "services/AbstractDebugModule.h"
#include "services/DebugGameActions.h"
#include "services/DebugModuleView.h"
#include "services/ModulesListScrollableObject.h"

namespace services {

/// The in-app tool panel for testers: disabled (nothing shows), enabled and closed (only the
/// open button), or open (game touches blocked). The flag survives restarts.
class DebugPanel : public engine::Behaviour, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  static constexpr const char* EnabledPrefsName = "DEBUG_PANEL_ENABLED";

  /// Set on the template.
  engine::Ref<engine::GameObject> _panelRoot;
  /// Shown while the panel is closed.
  engine::Ref<engine::GameObject> _openButton;
  std::vector<engine::Ref<AbstractDebugModule>> _modules;
  engine::Ref<ModulesListScrollableObject> _modulesListScrollableObject;
  engine::Ref<DebugModuleView> _moduleView;
  /// Copied as each module's parent object.
  engine::Template _moduleTemplate;
  engine::Ref<DebugGameActions> _gameActions;
  /// The template's bindings of canvas buttons to this panel.
  engine::Connections _bindings;

  void Initialize() override;
  bool Enabled() const { return _enabledSavedValue && _enabledSavedValue->Value(); }
  /// Whether the panel is open (its root shown).
  bool IsOpen() const { return _panelRoot && _panelRoot->activeSelf() && gameObject().activeInHierarchy(); }
  void SetEnabled(bool state);
  void SetState(bool state);
  DebugModuleView* ModuleView() const { return _moduleView.get(); }
  const engine::Template* ModuleTemplate() const { return _moduleTemplate ? &_moduleTemplate : nullptr; }
  /// The strip of per-scene action buttons; null when the template has none.
  DebugGameActions* GameActions() const { return _gameActions.get(); }

 private:
  std::unique_ptr<core::SerializedPrefsBool> _enabledSavedValue;
};

}  // namespace services

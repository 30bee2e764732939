#pragma once

namespace di {
class Container;
}
namespace engine {
struct Template;
}

namespace services {

/// Binds the debug panel, made once from its template, and its widget factory.
class DebugInstaller {
 public:
  static constexpr const char* DefaultPanelPrefabResourcesPath = "DebugPanel/DebugPanel";
  /// The panel initialises before the services of the default order.
  static constexpr int PanelExecutionOrder = -20;

  /// Without a template, the one at the default resource path.
  static void Install(di::Container& c, const engine::Template* panelPrefab = nullptr);
};

}  // namespace services

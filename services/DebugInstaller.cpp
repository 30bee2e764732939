/*
 * Registers the widget factory, the popup defaults and the panel in the container, one of each.
 */
#include "services/DebugInstaller.h"

#include "di/Container.h"
#include "services/DebugFactory.h"
#include "services/DebugPanel.h"
#include "services/PopupsDefaultParams.h"

namespace services {

void DebugInstaller::Install(di::Container& c, const engine::Template* panelPrefab) {
  c.Bind<DebugFactory>().AsSingle();
  c.Bind<PopupsDefaultParams>().AsSingle();
  auto binding = c.BindInterfacesAndSelfTo<DebugPanel>();
  // Only the source of the panel differs between the branches; single instance and execution order
  // are set once for both.
  if (panelPrefab)
    binding.FromComponentInNewPrefab(*panelPrefab);
  else
    binding.FromComponentInNewPrefabResource(DefaultPanelPrefabResourcesPath);
  binding.AsSingle().WithExecutionOrder(PanelExecutionOrder);
}

}  // namespace services

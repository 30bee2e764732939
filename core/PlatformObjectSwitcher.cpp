/*
 * Finds the running platform's entry and applies it; other entries are not applied in reverse, so
 * objects listed only there keep their state.
 */
#include "core/PlatformObjectSwitcher.h"

#include <algorithm>

namespace core {

void PlatformObjectSwitcher::Awake() {
  const engine::RuntimePlatform running = engine::Application::platform();
  auto entry = std::find_if(_objects.begin(), _objects.end(),
                            [running](const PlatformObject& o) { return o.platform == running; });
  if (entry != _objects.end()) entry->SetActive(true);
}

}  // namespace core

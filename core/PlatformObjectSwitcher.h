#pragma once
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace core {

/// The objects one operating platform shows and hides.
struct PlatformObject {
  engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
  std::vector<engine::Ref<engine::GameObject>> enabledObjects;
  std::vector<engine::Ref<engine::GameObject>> disabledObjects;

  /// true: the enabled objects on and the disabled ones off; false: the other way round.
  void SetActive(bool value) const {
    for (const auto& o : enabledObjects)
      if (engine::GameObject* go = o.get()) go->SetActive(value);
    for (const auto& o : disabledObjects)
      if (engine::GameObject* go = o.get()) go->SetActive(!value);
  }
};

/// Shows the scene pieces meant for the operating platform the app runs on, once, when
/// created. The first entry for that platform wins; without one nothing changes.
class PlatformObjectSwitcher : public engine::Behaviour {
 public:
  /// Set in the scene.
  std::vector<PlatformObject> _objects;

  void Awake() override;
};

}  // namespace core

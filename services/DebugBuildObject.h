#pragma once
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace services {

/// Keeps its object only in debug builds.
class DebugBuildObject : public engine::Behaviour {
 public:
  void Awake() override { gameObject().SetActive(engine::Application::isDebugBuild()); }
};

}  // namespace services

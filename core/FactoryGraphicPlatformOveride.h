#pragma once
#include "core/GraphicPlatformController.h"
#include "di/Container.h"
#include "di/Lifecycle.h"

namespace core {

/// The factory's hook on the chosen resolution; it keeps the controller's choice as it is.
class FactoryGraphicPlatformOveride : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  void Inject(di::Container& c) { _graphicPlatformController = &c.Resolve<GraphicPlatformController>(); }
  void Initialize() override {}

 private:
  GraphicPlatformController* _graphicPlatformController = nullptr;
};

}  // namespace core

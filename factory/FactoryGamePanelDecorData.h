#pragma once
#include "engine/Template.h"
#include "factory/FactoryDecorsId.h"

namespace factory {

/// One decor piece the decor panel can offer; set in the scene.
struct FactoryGamePanelDecorData {
  FactoryDecorsId _decorId = FactoryDecorsId::decor1;
  /// Template of the draggable piece (it carries a FactoryPanelPartDecor).
  engine::Template _decorPrefab;

  FactoryDecorsId DecorId() const { return _decorId; }
  const engine::Template& DecorPrefab() const { return _decorPrefab; }

  /// Same piece: same id from the same template.
  bool operator==(const FactoryGamePanelDecorData& o) const {
    return _decorId == o._decorId && _decorPrefab.name == o._decorPrefab.name;
  }
};

}  // namespace factory

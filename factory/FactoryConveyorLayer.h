#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace factory {

/// One parallax layer of the belt, set in the scene.
struct FactoryConveyorLayer {
  std::string _description;
  /// The object that scrolls (its transform moves).
  engine::Ref<engine::GameObject> _paralaxObject;
  /// Factor on the belt speed (parallax depth).
  float _speedCoef = 1;
  /// The layer's local x is kept within (-length, +length).
  float _layerLength = 0;

  engine::Transform* ParalaxObject() const { return _paralaxObject ? &_paralaxObject->transform() : nullptr; }
  float SpeedCoef() const { return _speedCoef; }
  float LayerLength() const { return _layerLength; }
};

}  // namespace factory

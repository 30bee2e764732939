#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace delivery {

/// A client's figure: where the cake box goes into its hands.
class ClientController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _cakeWP;

  /// For the villains, the hand-over point of the face delivered to (among the active
  /// faces); for every other client, and when no active face matches, the figure's own point.
  engine::Transform* CakeWP();
};

}  // namespace delivery

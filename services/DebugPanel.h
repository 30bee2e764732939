#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "services/DebugGameActions.h"

namespace services {

/// The in-app tool panel for testers. Scene code reaches its game-action strip; the
/// composition root does not bind a panel yet, so callers find none.
class DebugPanel : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<DebugGameActions> _gameActions;

  /// The strip of per-scene action buttons; null when the template has none.
  DebugGameActions* GameActions() const { return _gameActions.get(); }
};

}  // namespace services

#pragma once
#include <vector>

#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace factory {

/// Pops decor pieces in and out one at a time, endlessly.
class DecorShow : public core::BaseSceneBehaviour {
 public:
  /// The pieces to show; at least one.
  std::vector<engine::Ref<engine::GameObject>> _decors;
  /// Scaled to pop the pieces.
  engine::Ref<engine::GameObject> _parent;

  void Start() override;

 private:
  void Cycle();
  void Pulse();
  void PopOut();
};

}  // namespace factory

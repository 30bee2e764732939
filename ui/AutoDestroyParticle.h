#pragma once
#include "core/BaseSceneBehaviour.h"

namespace ui {

/// Removes its object once the particle system on it has played out (its duration plus
/// the lifetime of the last particles).
class AutoDestroyParticle : public core::BaseSceneBehaviour {
 public:
  void Start() override;
};

}  // namespace ui

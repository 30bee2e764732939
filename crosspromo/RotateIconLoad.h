#pragma once
#include "engine/Component.h"

namespace plexa::crosspromo {

/// Turns a loading icon clockwise, one turn every 2 s, without end.
class RotateIconLoad : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace plexa::crosspromo

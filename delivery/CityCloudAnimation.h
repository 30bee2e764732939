#pragma once
#include "core/BaseSceneBehaviour.h"

namespace delivery {

/// A cloud drifting `moveDistance` over 50 s, then jumping back and drifting again.
class CityCloudAnimation : public core::BaseSceneBehaviour {
 public:
  static constexpr float DriftTime = 50;
  float moveDistance = 0;

  void Start() override { Drift(); }

 private:
  void Drift();
};

}  // namespace delivery

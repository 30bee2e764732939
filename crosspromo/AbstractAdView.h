#pragma once
#include "engine/Component.h"

namespace plexa {

/// One view of the cross-promotion canvas.
class AbstractAdView : public engine::Behaviour {
 public:
  virtual bool IsShowed() const = 0;
  virtual void Hide() = 0;
};

}  // namespace plexa

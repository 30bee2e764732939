#pragma once
#include "core/ZindlesId.h"
#include "engine/Component.h"

namespace delivery {

/// Marks an icon as standing for one deliverer.
class ZindleName : public engine::Behaviour {
 public:
  core::ZindlesId _zindlesId = core::ZindlesId::none;
  core::ZindlesId ZindlesId() const { return _zindlesId; }
};

}  // namespace delivery

#pragma once
#include "delivery/ZindlesId.h"
#include "engine/Component.h"

namespace delivery {

/// Marks an icon as standing for one deliverer.
class ZindleName : public engine::Behaviour {
 public:
  ::delivery::ZindlesId _zindlesId = ::delivery::ZindlesId::none;
  ::delivery::ZindlesId ZindlesId() const { return _zindlesId; }
};

}  // namespace delivery

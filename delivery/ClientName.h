#pragma once
#include "delivery/ClientsId.h"
#include "engine/Component.h"

namespace delivery {

/// Marks an icon as standing for one client.
class ClientName : public engine::Behaviour {
 public:
  ::delivery::ClientsId _clientsId = ::delivery::ClientsId::none;
  ::delivery::ClientsId ClientsId() const { return _clientsId; }
};

}  // namespace delivery

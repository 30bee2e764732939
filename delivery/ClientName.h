#pragma once
#include "core/ClientsId.h"
#include "engine/Component.h"

namespace delivery {

/// Marks an icon as standing for one client.
class ClientName : public engine::Behaviour {
 public:
  core::ClientsId _clientsId = core::ClientsId::none;
  core::ClientsId ClientsId() const { return _clientsId; }
};

}  // namespace delivery

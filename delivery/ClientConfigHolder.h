#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "delivery/AccessConfigHolder.h"
#include "delivery/ClientConfig.h"

namespace delivery {

/// The clients of the people tablet, from the resource asset "ConfigHolders/ClientConfigHolder".
/// The rows' served and shown flags change on the bound copy only.
class ClientConfigHolder : public AccessConfigHolder<ClientConfig, core::ClientsId> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/ClientConfigHolder";

  std::vector<ClientConfig>& ClientsConfigs() { return _configs; }
  const std::vector<ClientConfig>& ClientsConfigs() const { return _configs; }

  friend void from_json(const nlohmann::json& j, ClientConfigHolder& holder) {
    j.at("_clientsConfigs").get_to(holder._configs);
  }
};

}  // namespace delivery

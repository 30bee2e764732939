#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "delivery/AccessConfigHolder.h"
#include "delivery/CharacterConfig.h"

namespace delivery {

/// The deliverers of the Zindles tablet, from the resource asset "ConfigHolders/CharacterConfigHolder".
class CharacterConfigHolder : public AccessConfigHolder<CharacterConfig, core::ZindlesId> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/CharacterConfigHolder";

  const std::vector<CharacterConfig>& CharactersConfigs() const { return _configs; }

  friend void from_json(const nlohmann::json& j, CharacterConfigHolder& holder) {
    j.at("_charactersConfigs").get_to(holder._configs);
  }
};

}  // namespace delivery

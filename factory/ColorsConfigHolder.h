#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/ContentConfigHolder.h"
#include "factory/ColorsConfig.h"

namespace factory {

/// Dough and glaze colours of the catalogue, from the resource asset "ConfigHolders/ColorsConfigHolder".
class ColorsConfigHolder : public ContentConfigHolder<ColorsConfig, FactoryColorsId, FactoryColorsId::none> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/ColorsConfigHolder";

  const std::vector<ColorsConfig>& ColorsConfigs() const { return _configs; }

  friend void from_json(const nlohmann::json& j, ColorsConfigHolder& holder) { j.at("_colorsConfigs").get_to(holder._configs); }
};

}  // namespace factory

#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/ContentConfigHolder.h"
#include "factory/FormsConfig.h"

namespace factory {

/// Cake forms of the catalogue, from the resource asset "ConfigHolders/FormsConfigHolder".
class FormsConfigHolder : public ContentConfigHolder<FormsConfig, FactoryFormsId, FactoryFormsId::none> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/FormsConfigHolder";

  const std::vector<FormsConfig>& FormsConfigs() const { return _configs; }

  friend void from_json(const nlohmann::json& j, FormsConfigHolder& holder) { j.at("_formsConfigs").get_to(holder._configs); }
};

}  // namespace factory

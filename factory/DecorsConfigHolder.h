/*
 * Ties the shared catalogue lookup and unlock rule to decor rows and fills them from JSON.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/ContentConfigHolder.h"
#include "factory/DecorsConfig.h"

namespace factory {

/// Decor pieces of the catalogue, from the resource asset "ConfigHolders/DecorsConfigHolder".
class DecorsConfigHolder : public ContentConfigHolder<DecorsConfig, FactoryDecorsId, FactoryDecorsId::none> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/DecorsConfigHolder";

  const std::vector<DecorsConfig>& DecorsConfigs() const { return _configs; }

  // A missing key makes at() throw, so an asset without its list fails to load instead of passing
  // as empty.
  friend void from_json(const nlohmann::json& j, DecorsConfigHolder& holder) { j.at("_decorsConfigs").get_to(holder._configs); }
};

}  // namespace factory

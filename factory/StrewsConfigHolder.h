/*
 * Fills the base holder's list with the strew rows of the JSON asset and hands it out read-only.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/ContentConfigHolder.h"
#include "factory/StrewsConfig.h"

namespace factory {

/// Strews of the catalogue, from the resource asset "ConfigHolders/StrewsConfigHolder".
class StrewsConfigHolder : public ContentConfigHolder<StrewsConfig, FactoryStrewsId, FactoryStrewsId::none> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/StrewsConfigHolder";

  const std::vector<StrewsConfig>& StrewsConfigs() const { return _configs; }

  // The key is required: `at` throws without it, and so does a row that lacks its id, status or
  // opening step.
  friend void from_json(const nlohmann::json& j, StrewsConfigHolder& holder) { j.at("_strewsConfigs").get_to(holder._configs); }
};

}  // namespace factory

/*
 * Fills the base holder's list with the box pattern rows of the JSON asset and hands it out
 * read-only.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/ContentConfigHolder.h"
#include "factory/PatternsConfig.h"

namespace factory {

/// Box patterns of the catalogue, from the resource asset "ConfigHolders/PatternsConfigHolder".
class PatternsConfigHolder : public ContentConfigHolder<PatternsConfig, PatternsId, PatternsId::none> {
 public:
  static constexpr const char* ResourcePath = "ConfigHolders/PatternsConfigHolder";

  const std::vector<PatternsConfig>& PatternsConfigs() const { return _configs; }

  // `at` throws when the key is absent, so a catalogue without it is an error, not an empty list.
  friend void from_json(const nlohmann::json& j, PatternsConfigHolder& holder) { j.at("_patternsConfigs").get_to(holder._configs); }
};

}  // namespace factory

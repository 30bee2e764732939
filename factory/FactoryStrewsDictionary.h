#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/AbstractData.h"
#include "factory/FactoryStrewsId.h"

namespace factory {

/// A strew: the sprite ids its pieces are drawn with (one picked at random per piece).
class FactoryStrewData : public AbstractData {
 public:
  const std::vector<int>& SpriteIds() const { return _spriteIds; }

  std::vector<int> _spriteIds;
};

void from_json(const nlohmann::json& j, FactoryStrewData& d);

/// Strews by id. Loaded once, when made.
class FactoryStrewsDictionary {
 public:
  FactoryStrewsDictionary();

  /// The first row with that id; null (with an error line) when there is none.
  const FactoryStrewData* GetStrew(int value) const;
  const FactoryStrewData* GetStrew(FactoryStrewsId value) const { return GetStrew(static_cast<int>(value)); }

  const std::vector<FactoryStrewData>& Rows() const { return _strewsData; }

 private:
  std::vector<FactoryStrewData> _strewsData;
};

}  // namespace factory

#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/AbstractData.h"
#include "factory/FactoryDecorsId.h"

namespace factory {

/// A decor piece: the template it is made from.
class FactoryDecorData : public AbstractData {
 public:
  const std::string& ResourcesPath() const { return _resourcesPath; }

  std::string _resourcesPath;
};

void from_json(const nlohmann::json& j, FactoryDecorData& d);

/// Decor pieces by id. Loaded once, when made.
class FactoryDecorDictionary {
 public:
  FactoryDecorDictionary();

  /// The first row with that id; null (with an error line) when there is none.
  const FactoryDecorData* GetDecor(int value) const;
  const FactoryDecorData* GetDecor(FactoryDecorsId value) const { return GetDecor(static_cast<int>(value)); }

  const std::vector<FactoryDecorData>& Rows() const { return _decorData; }

 private:
  std::vector<FactoryDecorData> _decorData;
};

}  // namespace factory

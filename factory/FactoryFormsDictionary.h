#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "factory/AbstractData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// A cake form: its template and how many glaze layers it takes.
class FactoryFormData : public AbstractData {
 public:
  const std::string& ResourcesPath() const { return _resourcesPath; }
  int GlazeLayersCount() const { return _glazeLayersCount; }

  std::string _resourcesPath;
  int _glazeLayersCount = 0;
};

void from_json(const nlohmann::json& j, FactoryFormData& d);

/// Cake forms by id. Loaded once, when made.
class FactoryFormsDictionary {
 public:
  FactoryFormsDictionary();

  /// The first row with that id; null (with an error line) when there is none.
  const FactoryFormData* GetForm(int value) const;
  const FactoryFormData* GetForm(FactoryFormsId value) const { return GetForm(static_cast<int>(value)); }

  const std::vector<FactoryFormData>& Rows() const { return _formsData; }

 private:
  std::vector<FactoryFormData> _formsData;
};

}  // namespace factory

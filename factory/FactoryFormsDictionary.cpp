/*
 * Loads the form table once and finds a form by its integer id, the first match winning and a miss
 * logging an error.
 */
#include "factory/FactoryFormsDictionary.h"

#include "engine/Log.h"
#include "factory/FactoryTableLoader.h"

namespace factory {

void from_json(const nlohmann::json& j, FactoryFormData& d) {
  // The base part is read through a cast, which keeps the call from resolving to this same
  // function.
  from_json(j, static_cast<AbstractData&>(d));
  j.at("_resourcesPath").get_to(d._resourcesPath);
  j.at("_glazeLayersCount").get_to(d._glazeLayersCount);
}

FactoryFormsDictionary::FactoryFormsDictionary() : _formsData(FactoryTableLoader::Load<FactoryFormData>("Configs/FactoryFormsConfig")) {}

const FactoryFormData* FactoryFormsDictionary::GetForm(int value) const {
  for (const auto& row : _formsData)
    if (row._id == value) return &row;
  engine::Log::Error("В справочнике нет формы с Id = " + std::to_string(value));
  return nullptr;
}

}  // namespace factory

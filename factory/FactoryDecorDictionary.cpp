/*
 * Loads the decor table once and finds a piece by scanning for its integer id, logging an error
 * when no row has it.
 */
#include "factory/FactoryDecorDictionary.h"

#include "engine/Log.h"
#include "factory/FactoryTableLoader.h"

namespace factory {

void from_json(const nlohmann::json& j, FactoryDecorData& d) {
  // The cast selects the base class's reader; without it this function would call itself
  // endlessly.
  from_json(j, static_cast<AbstractData&>(d));
  j.at("_resourcesPath").get_to(d._resourcesPath);
}

FactoryDecorDictionary::FactoryDecorDictionary() : _decorData(FactoryTableLoader::Load<FactoryDecorData>("Configs/FactoryDecorsId")) {}

const FactoryDecorData* FactoryDecorDictionary::GetDecor(int value) const {
  for (const auto& row : _decorData)
    if (row._id == value) return &row;
  engine::Log::Error("В справочнике нет декора с Id = " + std::to_string(value));
  return nullptr;
}

}  // namespace factory

/*
 * Loads the strew table once, at construction, and finds rows by a linear scan; an unknown id is
 * logged and gives null.
 */
#include "factory/FactoryStrewsDictionary.h"

#include "engine/Log.h"
#include "factory/FactoryTableLoader.h"

namespace factory {

void from_json(const nlohmann::json& j, FactoryStrewData& d) {
  from_json(j, static_cast<AbstractData&>(d));
  // A row without this key makes at() throw.
  j.at("_spriteIds").get_to(d._spriteIds);
}

FactoryStrewsDictionary::FactoryStrewsDictionary() : _strewsData(FactoryTableLoader::Load<FactoryStrewData>("Configs/FactoryStrewsId")) {}

const FactoryStrewData* FactoryStrewsDictionary::GetStrew(int value) const {
  for (const auto& row : _strewsData)
    if (row._id == value) return &row;
  engine::Log::Error("В справочнике нет посыпки с Id = " + std::to_string(value));
  return nullptr;
}

}  // namespace factory

#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "factory/ContentType.h"
#include "factory/EnumNames.h"
#include "factory/FactoryStrewsId.h"

namespace factory {

/// One catalogue item of its kind: its status and the progress step at which it opens
/// (0: open from the start).
class StrewsConfig {
 public:
  StrewsConfig() = default;
  explicit StrewsConfig(FactoryStrewsId id) : _strewId(id), _name(EnumName(id)) {}

  FactoryStrewsId StrewId() const { return _strewId; }
  FactoryStrewsId Id() const { return _strewId; }
  factory::ContentType ContentType() const { return _contentType; }
  int OpenOnCycle() const { return _openOnCycle; }

  FactoryStrewsId _strewId = FactoryStrewsId::none;
  /// An authoring label; nothing reads it at run time.
  std::string _name;
  factory::ContentType _contentType = factory::ContentType::Free;
  int _openOnCycle = 0;
};

inline void from_json(const nlohmann::json& j, StrewsConfig& row) {
  j.at("_strewId").get_to(row._strewId);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : std::string(EnumName(row._strewId));
  j.at("_contentType").get_to(row._contentType);
  j.at("_openOnCycle").get_to(row._openOnCycle);
}

}  // namespace factory

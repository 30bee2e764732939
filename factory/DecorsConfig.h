#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "factory/ContentType.h"
#include "factory/EnumNames.h"
#include "factory/FactoryDecorsId.h"

namespace factory {

/// One catalogue item of its kind: its status and the progress step at which it opens
/// (0: open from the start).
class DecorsConfig {
 public:
  DecorsConfig() = default;
  explicit DecorsConfig(FactoryDecorsId id) : _decorId(id), _name(EnumName(id)) {}

  FactoryDecorsId DecorId() const { return _decorId; }
  FactoryDecorsId Id() const { return _decorId; }
  factory::ContentType ContentType() const { return _contentType; }
  int OpenOnCycle() const { return _openOnCycle; }

  FactoryDecorsId _decorId = FactoryDecorsId::none;
  /// An authoring label; nothing reads it at run time.
  std::string _name;
  factory::ContentType _contentType = factory::ContentType::Free;
  int _openOnCycle = 0;
};

inline void from_json(const nlohmann::json& j, DecorsConfig& row) {
  j.at("_decorId").get_to(row._decorId);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : std::string(EnumName(row._decorId));
  j.at("_contentType").get_to(row._contentType);
  j.at("_openOnCycle").get_to(row._openOnCycle);
}

}  // namespace factory

#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "factory/ContentType.h"
#include "factory/EnumNames.h"
#include "factory/FactoryColorsId.h"

namespace factory {

/// One catalogue item of its kind: its status and the progress step at which it opens
/// (0: open from the start).
class ColorsConfig {
 public:
  ColorsConfig() = default;
  explicit ColorsConfig(FactoryColorsId id) : _colorId(id), _name(EnumName(id)) {}

  FactoryColorsId ColorId() const { return _colorId; }
  FactoryColorsId Id() const { return _colorId; }
  factory::ContentType ContentType() const { return _contentType; }
  int OpenOnCycle() const { return _openOnCycle; }

  FactoryColorsId _colorId = FactoryColorsId::none;
  /// An authoring label; nothing reads it at run time.
  std::string _name;
  factory::ContentType _contentType = factory::ContentType::Free;
  int _openOnCycle = 0;
};

inline void from_json(const nlohmann::json& j, ColorsConfig& row) {
  j.at("_colorId").get_to(row._colorId);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : std::string(EnumName(row._colorId));
  j.at("_contentType").get_to(row._contentType);
  j.at("_openOnCycle").get_to(row._openOnCycle);
}

}  // namespace factory

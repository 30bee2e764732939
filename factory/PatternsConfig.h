#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "factory/ContentType.h"
#include "factory/EnumNames.h"
#include "factory/PatternsId.h"

namespace factory {

/// One catalogue item of its kind: its status and the progress step at which it opens
/// (0: open from the start).
class PatternsConfig {
 public:
  PatternsConfig() = default;
  explicit PatternsConfig(PatternsId id) : _patternId(id), _name(EnumName(id)) {}

  PatternsId PatternId() const { return _patternId; }
  PatternsId Id() const { return _patternId; }
  factory::ContentType ContentType() const { return _contentType; }
  int OpenOnCycle() const { return _openOnCycle; }

  PatternsId _patternId = PatternsId::none;
  /// An authoring label; nothing reads it at run time.
  std::string _name;
  factory::ContentType _contentType = factory::ContentType::Free;
  int _openOnCycle = 0;
};

inline void from_json(const nlohmann::json& j, PatternsConfig& row) {
  j.at("_patternId").get_to(row._patternId);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : std::string(EnumName(row._patternId));
  j.at("_contentType").get_to(row._contentType);
  j.at("_openOnCycle").get_to(row._openOnCycle);
}

}  // namespace factory

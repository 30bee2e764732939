#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "factory/ContentType.h"
#include "factory/EnumNames.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// One catalogue item of its kind: its status and the progress step at which it opens
/// (0: open from the start).
class FormsConfig {
 public:
  FormsConfig() = default;
  explicit FormsConfig(FactoryFormsId id) : _formId(id), _name(EnumName(id)) {}

  FactoryFormsId FormId() const { return _formId; }
  FactoryFormsId Id() const { return _formId; }
  factory::ContentType ContentType() const { return _contentType; }
  int OpenOnCycle() const { return _openOnCycle; }

  FactoryFormsId _formId = FactoryFormsId::none;
  /// An authoring label; nothing reads it at run time.
  std::string _name;
  factory::ContentType _contentType = factory::ContentType::Free;
  int _openOnCycle = 0;
};

inline void from_json(const nlohmann::json& j, FormsConfig& row) {
  j.at("_formId").get_to(row._formId);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : std::string(EnumName(row._formId));
  j.at("_contentType").get_to(row._contentType);
  j.at("_openOnCycle").get_to(row._openOnCycle);
}

}  // namespace factory

#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/ZindlesId.h"
#include "factory/ContentType.h"

namespace di {
class Container;
}

namespace delivery {

class RunnerCharacterController;

/// One deliverer: its access status and its flying figure's template.
class CharacterConfig {
 public:
  static constexpr const char* ResourcesPathFormat = "Games/Runner/Characters/character{0}";

  CharacterConfig() = default;
  explicit CharacterConfig(core::ZindlesId character);

  std::string _name;
  core::ZindlesId _character = core::ZindlesId::none;
  factory::ContentType _status = factory::ContentType::Free;
  factory::ContentType _adsPriorityStatus = factory::ContentType::Free;

  core::ZindlesId Character() const { return _character; }
  core::ZindlesId Id() const { return _character; }
  factory::ContentType BaseStatus() const { return _status; }
  factory::ContentType AdsPriorityStatus() const { return _adsPriorityStatus; }

  /// The template's path for this deliverer.
  std::string ResourcesPath() const;
  /// The flying figure, without a parent; none (logged) without a template.
  RunnerCharacterController* InstantiateCharacter(di::Container& container) const;
};

void from_json(const nlohmann::json& j, CharacterConfig& row);

}  // namespace delivery

/*
 * Turns a deliverer's id into a template path and a live figure, and reads config rows from JSON.
 * A lookup that fails is logged and gives null, so callers must check the result.
 */
#include "delivery/CharacterConfig.h"

#include "delivery/IdNames.h"
#include "delivery/PathFormat.h"
#include "delivery/RunnerCharacterController.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace delivery {

CharacterConfig::CharacterConfig(core::ZindlesId character) : _name(IdName(character)), _character(character) {}

// Built from the id and not from _name, so a custom name in the JSON doesn't change which template
// is loaded.
std::string CharacterConfig::ResourcesPath() const { return PathFormat(ResourcesPathFormat, IdName(_character)); }

RunnerCharacterController* CharacterConfig::InstantiateCharacter(di::Container& container) const {
  const std::string path = ResourcesPath();
  const engine::Template* t = engine::Templates::Find(path);
  if (!t) {
    engine::Log::Warning("deliverer figure template \"" + path + "\" not found; no figure");
    return nullptr;
  }
  engine::GameObject* go = container.InstantiatePrefab(*t, nullptr);
  auto* figure = go ? go->GetComponentInChildren<RunnerCharacterController>(true) : nullptr;
  if (!figure) engine::Log::Warning("deliverer figure template \"" + path + "\" has no RunnerCharacterController");
  return figure;
}

void from_json(const nlohmann::json& j, CharacterConfig& row) {
  // Read first because the name falls back on it. Only _name may be absent; at() throws for any
  // other missing key.
  j.at("_character").get_to(row._character);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : IdName(row._character);
  j.at("_status").get_to(row._status);
  j.at("_adsPriorityStatus").get_to(row._adsPriorityStatus);
}

}  // namespace delivery

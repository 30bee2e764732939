/*
 * Reads a client's row from JSON and creates its figure for two popups. Both public methods differ
 * only in the path format they pass to Instantiate, which fills in the prefab name, finds the
 * template and lets the container create it under the parent. Callers must expect null.
 */
#include "delivery/ClientConfig.h"

#include "delivery/ClientController.h"
#include "delivery/IdNames.h"
#include "delivery/PathFormat.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace delivery {

ClientConfig::ClientConfig(core::ClientsId client) : _name(IdName(client)), _client(client) {}

ClientController* ClientConfig::InstantiateClientOnWinPopup(di::Container& container, engine::Transform* parent) const {
  return Instantiate(EndRunnerResourcesPathFormat, container, parent);
}

ClientController* ClientConfig::InstantiateClientOnChoosingPopup(di::Container& container,
                                                                  engine::Transform* parent) const {
  return Instantiate(PeopleTabletResourcesPathFormat, container, parent);
}

ClientController* ClientConfig::Instantiate(const char* format, di::Container& container,
                                            engine::Transform* parent) const {
  const std::string path = PathFormat(format, _prefabName);
  const engine::Template* t = engine::Templates::Find(path);
  if (!t) {
    engine::Log::Warning("client figure template \"" + path + "\" not found; no figure");
    return nullptr;
  }
  engine::GameObject* go = container.InstantiatePrefab(*t, parent);
  // The search includes inactive children, so a figure that starts hidden is still found.
  auto* figure = go ? go->GetComponentInChildren<ClientController>(true) : nullptr;
  if (!figure) engine::Log::Warning("client figure template \"" + path + "\" has no ClientController");
  return figure;
}

// Client and both statuses are required: at() throws when one is missing. The client is read first
// because name and prefab name fall back to its id. The two flags default to false, so a row
// without them starts the cycle unserved.
void from_json(const nlohmann::json& j, ClientConfig& row) {
  j.at("_client").get_to(row._client);
  row._name = j.contains("_name") ? j.at("_name").get<std::string>() : IdName(row._client);
  j.at("_status").get_to(row._status);
  j.at("_adsPriorityStatus").get_to(row._adsPriorityStatus);
  row._prefabName = j.contains("_prefabName") ? j.at("_prefabName").get<std::string>() : IdName(row._client);
  row._completed = j.value("_completed", false);
  row._completeShowed = j.value("_completeShowed", false);
}

}  // namespace delivery

#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "core/ClientsId.h"
#include "factory/ContentType.h"

namespace di {
class Container;
}
namespace engine {
class Transform;
}

namespace delivery {

class ClientController;

/// One client who orders cakes: its access status and its figure templates, and this
/// cycle's served and mark-shown flags (in memory only).
class ClientConfig {
 public:
  static constexpr const char* PeopleTabletResourcesPathFormat = "GUI/PopupPeopleTabletButtons/{0}";
  static constexpr const char* EndRunnerResourcesPathFormat = "GUI/PopupEndRunnerCharacters/{0}";

  ClientConfig() = default;
  explicit ClientConfig(core::ClientsId client);

  std::string _name;
  core::ClientsId _client = core::ClientsId::none;
  factory::ContentType _status = factory::ContentType::Free;
  factory::ContentType _adsPriorityStatus = factory::ContentType::Free;
  std::string _prefabName;
  bool _completed = false;
  bool _completeShowed = false;

  core::ClientsId Client() const { return _client; }
  core::ClientsId Id() const { return _client; }
  factory::ContentType BaseStatus() const { return _status; }
  factory::ContentType AdsPriorityStatus() const { return _adsPriorityStatus; }
  bool Completed() const { return _completed; }
  void SetCompleted(bool value) { _completed = value; }
  bool CompleteShowed() const { return _completeShowed; }
  void SetCompleteShowed(bool value) { _completeShowed = value; }

  /// The figure of the end-of-delivery popup, under `parent`; none (logged) without a template.
  ClientController* InstantiateClientOnWinPopup(di::Container& container, engine::Transform* parent) const;
  /// The figure of the people tablet, under `parent`; none (logged) without a template.
  ClientController* InstantiateClientOnChoosingPopup(di::Container& container, engine::Transform* parent) const;

 private:
  ClientController* Instantiate(const char* format, di::Container& container, engine::Transform* parent) const;
};

void from_json(const nlohmann::json& j, ClientConfig& row);

}  // namespace delivery

#pragma once
#include <vector>

#include "core/ClientsId.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace delivery {

/// One client's icon on the end-of-cycle popup: a happy or a sad look and a completion mark.
class EndGameCharsIcons : public engine::Behaviour {
 public:
  core::ClientsId _clientId = core::ClientsId::none;
  std::vector<engine::Ref<engine::GameObject>> _happyFace;
  std::vector<engine::Ref<engine::GameObject>> _sadFace;
  engine::Ref<engine::GameObject> _iconComplete;

  core::ClientsId ClientId() const { return _clientId; }

  /// The villains' icon shows the face last delivered to.
  void Start() override;
  void SetClientRequestState(bool complete);
};

}  // namespace delivery

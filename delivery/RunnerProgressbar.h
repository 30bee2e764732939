#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace delivery {

class ClientName;
class ZindleName;

/// The run's progress: a line that grows and an icon that travels, with the deliverer's and
/// the client's icons. It fills an empty hand-over record with the defaults it shows.
class RunnerProgressbar : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> _progressline;
  engine::Ref<engine::GameObject> _movedIcon;
  std::vector<engine::Ref<ZindleName>> _choosenZindle;
  std::vector<engine::Ref<ClientName>> _choosenClient;
  float _value = 0;
  float _maxProgress = 0;

  void Start() override;
  void UpdateProgressState(float value);
};

}  // namespace delivery

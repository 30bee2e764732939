#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace delivery {

/// Pompo the cat walks across the department picture and dances.
class AnimationsPreviewSelectDepartmentPompo : public engine::Behaviour {
 public:
  /// Set on the template; at least four waypoints.
  engine::Ref<engine::GameObject> _pompo, _hand, _legL, _legR;
  std::vector<engine::Ref<engine::GameObject>> _wps;

  void MovePompo();
  void ShowPompo() { StartRoutine(Show()); }
  engine::Routine Show();

 private:
  bool _logged = false;
};

}  // namespace delivery

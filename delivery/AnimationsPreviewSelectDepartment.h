#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace delivery {

class AnimationsPreviewSelectDepartmentPompo;

/// The department picture: the content scrolls while Pompo walks by; his dance starts once.
class AnimationsPreviewSelectDepartment : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<engine::GameObject> _moveContent, _part;
  engine::Ref<AnimationsPreviewSelectDepartmentPompo> _pompo;
  bool b = true;

  void Start() override;
};

}  // namespace delivery

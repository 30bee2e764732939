#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "kit/Label.h"
#include "ui/AbstractTextFormater.h"

namespace ui {

/// Centres a row of labels as a group, `_offset` apart, skipping labels switched off.
class HorizontalCenteringTextFormater : public AbstractTextFormater {
 public:
  struct LabelData {
    engine::Ref<engine::GameObject> _transform;
    engine::Ref<kit::Label> _label;
    engine::GameObject* Transform() const { return _transform.get(); }
    kit::Label* Label() const { return _label.get(); }
  };

  float _offset = 1;
  std::vector<LabelData> _list;

  void Rebuild() override;
};

}  // namespace ui

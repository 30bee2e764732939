#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "kit/Label.h"
#include "ui/AbstractTextFormater.h"

namespace ui {

/// Keeps two objects just beyond the left and right edges of a label's visible text,
/// wherever the alignment puts the text in its rectangle.
class SidePivotFormater : public AbstractTextFormater {
 public:
  enum class Direction { left = -1, center = 0, right = 1 };

  struct PivotData {
    engine::Ref<engine::GameObject> _transform;
    float _offset = 0;
    engine::GameObject* Transform() const { return _transform.get(); }
    float Offset() const { return _offset; }
  };

  engine::Ref<kit::Label> _textMesh;
  PivotData _rightPivot;
  PivotData _leftPivot;

  void Rebuild() override;

 private:
  void Place(const PivotData& pivot, Direction direction);
};

}  // namespace ui

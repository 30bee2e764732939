#pragma once
#include <string>

#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "kit/Bounds.h"

namespace kit {
class TextMesh;
}

namespace ui {

/// Shrinks a toolkit label so that its text takes `_targetSize` in width, never below
/// `_minScale` and never above the scale it was authored with.
class TextAutoScale : public core::BaseSceneBehaviour {
 public:
  float _targetSize = 0;
  float _minScale = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Fits the label now.
  void UpdateMesh();
  float TargetSize() const { return _targetSize; }
  /// The estimated bounds of the label's current text; empty without a label.
  kit::Bounds MeshBound() const;

 private:
  engine::Ref<kit::TextMesh> _textMesh;
  std::string font;
  float _maxScale = 1;
  engine::Connection _textConnection;
};

}  // namespace ui

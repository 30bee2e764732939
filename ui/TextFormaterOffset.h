#pragma once
#include <map>
#include <utility>

#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "kit/TextMesh.h"

namespace ui {

/// Keeps this object at a corner or edge of a toolkit label's text, following the label's anchor.
class TextFormaterOffset : public core::BaseSceneBehaviour {
 public:
  engine::Ref<kit::TextMesh> _targetTextMesh;
  engine::Vector2 _offset{0, 0};

  void Start() override { UpdateOffset(); }
  void OnEnable() override;
  void OnDisable() override;

  /// Places the object now.
  void UpdateOffset();

 private:
  /// Per anchor, the shares of the text's width and height to move by.
  static const std::map<kit::TextAnchor, std::pair<float, float>>& _offsetDic();

  engine::Connection _textConnection;
};

}  // namespace ui

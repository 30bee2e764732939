#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Object.h"

namespace kit {
class Sprite;
}

namespace ui {

class BaseScrollPageController;

/// One indicator dot: coloured with its controller's active or inactive colour.
class BaseScrollPage : public core::BaseSceneBehaviour {
 public:
  engine::Ref<kit::Sprite> _sprite;
  engine::Ref<BaseScrollPageController> _scrollPageController;

  virtual void SetState(bool state);
};

}  // namespace ui

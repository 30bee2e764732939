#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace ui {

class PageScroll;

/// Sends a carousel to a page in 0.4 s, whatever the carousel's own move time.
class PageScrollButton : public AbstractButton {
 public:
  int _pos = 0;
  engine::Ref<PageScroll> _scroll;

  static constexpr float kMoveTime = 0.4f;

 protected:
  void ButtonAction() override;
};

}  // namespace ui

#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"
#include "ui/PageController.h"

namespace ui {

/// A tab button: selects its page.
class ButtonOpenPage : public AbstractButton {
 public:
  engine::Ref<PageController> _pageController;
  int _index = 0;

 protected:
  void ButtonAction() override {
    if (PageController* pages = _pageController.get()) pages->Select(_index);
  }
};

}  // namespace ui

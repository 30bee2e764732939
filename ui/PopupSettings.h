#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/PopupScreenFullscreen.h"

namespace ui {

/// A full-screen popup whose objects pop in once the screen itself has appeared.
class PopupSettings : public PopupScreenFullscreen {
 public:
  std::vector<engine::Ref<engine::GameObject>> _objects;

  static constexpr float ObjectsHideTime = 0.1f;

 protected:
  void OnShow(Action callback) override;
  void OnHide(Action callback) override;
};

}  // namespace ui

#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "kit/ScrollableArea.h"
#include "ui/PopupScreenFullscreen.h"
#include "ui/VerticalListFormater.h"

namespace ui {

/// A full-screen popup whose scroll area follows the height of its vertical list.
class PopupSettingsScrollAutosize : public PopupScreenFullscreen {
 public:
  engine::Ref<kit::ScrollableArea> _scrollableArea;
  engine::Ref<VerticalListFormater> _listFormater;
  engine::Ref<engine::GameObject> _upperScrollBorder;
  engine::Ref<engine::GameObject> _lowerScrollBorder;

  void OnEnable() override;
  void OnDisable() override;
  virtual void RebuildScroll();

 private:
  engine::Connection _rebuild;
};

}  // namespace ui

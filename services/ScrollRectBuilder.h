#pragma once
#include "canvas/RectTransform.h"
#include "canvas/ScrollRect.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace services {

/// Sizes a scroll rectangle's content and scrolls it back to the top.
class ScrollRectBuilder : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<canvas::ScrollRect> _scrollRect;

  canvas::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
  /// The content takes this height; its width is kept.
  void Rebuild(float size) {
    if (_scrollRect && _scrollRect->content) _scrollRect->content->SetHeight(size);
  }
  void Reset() {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
  }
};

}  // namespace services

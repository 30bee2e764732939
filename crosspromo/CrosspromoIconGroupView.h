/*
 * Puts up the big icon view by packing the sprite, the text and the two callbacks into one
 * argument list. When the template reference is empty, nothing is shown and neither callback is
 * run.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "crosspromo/AbstractAdGroupView.h"
#include "crosspromo/BigIconSingleView.h"

namespace plexa {

class CrosspromoIconGroupView : public AbstractFullscreenAdGroupView {
 public:
  /// Set on the template.
  engine::Ref<BigIconSingleView> bigIconSingleView;

  AbstractAdSingleView* CurrentSingleView() const override { return bigIconSingleView.get(); }
  void Show(std::shared_ptr<const engine::Sprite> sprite, const std::string& description, std::function<void()> clickCallback,
            std::function<void()> hideCallback) {
    // Arguments travel by position, so their order and exact types must match what the single view
    // reads.
    if (auto* v = bigIconSingleView.get()) v->Show({std::move(sprite), description, std::move(clickCallback), std::move(hideCallback)});
  }
};

}  // namespace plexa

#pragma once
#include "engine/Object.h"
#include "crosspromo/AbstractAdTypeSingleView.h"

namespace canvas {
class Image;
}

namespace plexa {

/// An image ad: args[1] is its sprite.
class AbstractCrosspromoImageView : public AbstractAdTypeSingleView {
 public:
  /// Set on the template.
  engine::Ref<canvas::Image> _image;

  void Hide() override;
  void Show(const Args& args) override;
};

}  // namespace plexa

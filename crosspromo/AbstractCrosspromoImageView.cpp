/*
 * Hands the sprite from the show arguments to the image before the base view shows, and releases
 * that shared reference after the base view has hidden.
 */
#include "crosspromo/AbstractCrosspromoImageView.h"

#include "canvas/Image.h"
#include "engine/Sprite.h"

namespace plexa {

void AbstractCrosspromoImageView::Show(const Args& args) {
  if (auto* image = _image.get(); image && args.size() > 1)
    image->runtimeSprite = std::any_cast<std::shared_ptr<const engine::Sprite>>(args[1]);
  AbstractAdTypeSingleView::Show(args);
}

void AbstractCrosspromoImageView::Hide() {
  AbstractAdTypeSingleView::Hide();
  if (auto* image = _image.get()) image->runtimeSprite.reset();
}

}  // namespace plexa

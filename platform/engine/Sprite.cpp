/*
 * Wraps a shared texture in a read-only sprite; the texture must not be null, since size() reads
 * through it.
 */
#include "engine/Sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

}  // namespace engine

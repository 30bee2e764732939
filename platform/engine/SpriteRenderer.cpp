/*
 * Looks up a material's floats without inserting, so an unset property stays absent.
 */
#include "engine/SpriteRenderer.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
  auto it = floats.find(property);
  return it == floats.end() ? 0.0f : it->second;
}

}  // namespace engine

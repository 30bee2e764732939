#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

/// The material a renderer draws with: a shader, named by the content, and its float settings.
struct Material {
  std::string shader;
  std::map<std::string, float, std::less<>> floats;

  bool HasFloat(const std::string& property) const { return floats.contains(property); }
  /// 0 for a property the material does not set.
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { floats[property] = value; }
};

/// The engine's plain sprite renderer: one image, named, tinted by a colour whose alpha fades it.
/// Headless it only holds state; a front end may draw it.
class SpriteRenderer : public Behaviour {
 public:
  /// Name of the image drawn; empty draws nothing.
  std::string sprite;
  /// A sprite made at run time from a texture; drawn in place of the named one when set.
  std::shared_ptr<const Sprite> runtimeSprite;
  Color color = Color::white();
  int sortingOrder = 0;
  /// The drawn size in world units, for images drawn stretched or tiled to a size.
  Vector2 size{1, 1};
  bool flipX = false;
  bool flipY = false;
  Material material;

  float alpha() const { return color.a; }
  /// Keeps red, green and blue.
  void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine

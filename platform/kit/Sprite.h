#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "kit/Bounds.h"
#include "kit/SpriteCollection.h"

namespace kit {

/// A toolkit sprite: one image of a named collection, tinted and scaled.
/// Headless it only holds state; a front end may draw it.
class Sprite : public engine::Behaviour {
 public:
  /// Name of the registered collection the image comes from.
  std::string collection;
  int spriteId = 0;
  engine::Color color = engine::Color::white();
  engine::Vector3 scale{1, 1, 1};
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  /// The registered collection, or null when none is registered under `collection`.
  std::shared_ptr<const SpriteCollection> Collection() const;
  /// Id of the named sprite in this sprite's collection; -1 when missing.
  int GetSpriteIdByName(const std::string& name) const;
  /// Shows another image of the collection. An id outside a registered collection logs
  /// an error and keeps the current image.
  bool SetSprite(int id);
  /// False (image unchanged) when the collection has no sprite of that exact name.
  bool SetSprite(const std::string& name);
  bool SetSprite(const std::string& collectionName, int id);

  /// The current image's definition; null when the collection or id is unknown.
  const SpriteDefinition* CurrentSprite() const;
  /// Empty when the current image is unknown.
  std::string spriteName() const;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  /// Drawn bounds in local space, centred on the object (sprite scale applied).
  virtual Bounds GetBounds() const;
  /// The image's full size with the sprite scale; 1 x 1 when its size is unknown.
  Bounds GetUntrimmedBounds() const;
  /// Drawn bounds placed at the object's world position, with its world scale.
  Bounds WorldBounds() const;
};

/// Left, bottom, right and top borders as fractions of the image size.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SliceBorders&) const = default;
};

/// A nine-sliced sprite drawn at any size; the borders keep their size.
class SlicedSprite : public Sprite {
 public:
  /// Drawn size in pixels (world units times kPixelsPerUnit).
  engine::Vector2 dimensions{kPixelsPerUnit, kPixelsPerUnit};
  SliceBorders borders;

  Bounds GetBounds() const override;
};

}  // namespace kit

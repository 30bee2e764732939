#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace kit {

/// One image of a collection. Its size is the untrimmed size in world units.
struct SpriteDefinition {
  std::string name;
  engine::Vector2 size{1, 1};
};

/// A named, ordered set of sprites; a sprite's id is its index.
/// Content registers collections by name; sprites refer to them by that name.
class SpriteCollection {
 public:
  SpriteCollection() = default;
  SpriteCollection(std::string name, std::vector<SpriteDefinition> sprites)
      : name_(std::move(name)), sprites_(std::move(sprites)) {}

  const std::string& name() const { return name_; }
  int count() const { return static_cast<int>(sprites_.size()); }
  /// Id of the first sprite of that exact name; -1 when there is none.
  int GetSpriteIdByName(const std::string& spriteName) const;
  /// Null for an id outside the collection.
  const SpriteDefinition* Get(int id) const;

  /// Adds or replaces the collection of that name.
  static void Register(SpriteCollection collection);
  /// Null when no collection of that name is registered.
  static std::shared_ptr<const SpriteCollection> Find(const std::string& name);
  /// Forgets every registered collection (tests).
  static void ClearRegistry();

 private:
  std::string name_;
  std::vector<SpriteDefinition> sprites_;
};

}  // namespace kit

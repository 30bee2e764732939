#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "kit/SpriteCollection.h"

namespace core {

/// A resource asset holding one sprite atlas of one resolution. Its JSON:
/// {"spriteAtlas": {"name": "Menu", "sprites": [{"name": "Play", "size": [2, 1]}]}}.
class PlatformsAtlasData {
 public:
  const std::shared_ptr<const kit::SpriteCollection>& SpriteAtlas() const { return _spriteAtlas; }
  /// Replaces the atlas (authoring tools).
  void Refresh(std::shared_ptr<const kit::SpriteCollection> atlas) { _spriteAtlas = std::move(atlas); }

 private:
  std::shared_ptr<const kit::SpriteCollection> _spriteAtlas;
};

void from_json(const nlohmann::json& j, PlatformsAtlasData& data);

}  // namespace core

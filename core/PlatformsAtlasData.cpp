/*
 * Builds an immutable, shared sprite collection from an atlas asset's JSON.
 */
#include "core/PlatformsAtlasData.h"

#include <string>
#include <vector>

namespace core {

void from_json(const nlohmann::json& j, PlatformsAtlasData& data) {
  // Missing keys throw with at(), so the atlas and its name are required, while the sprite list
  // may be absent and is then empty.
  const nlohmann::json& atlas = j.at("spriteAtlas");
  std::vector<kit::SpriteDefinition> sprites;
  for (const auto& s : atlas.value("sprites", nlohmann::json::array())) {
    kit::SpriteDefinition def;
    def.name = s.at("name").get<std::string>();
    // Without a size the definition keeps its default one.
    if (s.contains("size")) {
      const auto& size = s.at("size");
      def.size = {size.at(0).get<float>(), size.at(1).get<float>()};
    }
    sprites.push_back(std::move(def));
  }
  // Stored last, so a parse error leaves the old atlas in place.
  data.Refresh(std::make_shared<const kit::SpriteCollection>(atlas.at("name").get<std::string>(), std::move(sprites)));
}

}  // namespace core

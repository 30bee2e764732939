#include "content/FactoryTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "factory/AppCommonData.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryStrewsDictionary.h"
#include "kit/SpriteCollection.h"

namespace content {

namespace {

void RegisterCollections() {
  // A sprite's id is its place in the collection: the strews' pieces are drawn by the ids
  // of the strew table, the injector's fruit icons by colour id.
  int strewSprites = 0;
  for (const auto& row : factory::AppCommonData::StrewDictionary().Rows())
    for (int id : row.SpriteIds()) strewSprites = std::max(strewSprites, id + 1);
  std::vector<kit::SpriteDefinition> strews;
  for (int i = 0; i < strewSprites; ++i) strews.push_back({"strew " + std::to_string(i)});
  kit::SpriteCollection::Register({kStrewsCollection, strews});

  std::vector<kit::SpriteDefinition> fruits;
  for (auto id : core::EnumValues<factory::FactoryColorsId>::values)
    if (id != factory::FactoryColorsId::none) fruits.push_back({"fruit " + std::string(factory::EnumName(id))});
  kit::SpriteCollection::Register({kFruitIconsCollection, fruits});

  std::vector<kit::SpriteDefinition> box;
  for (int i = 1; i <= 7; ++i) box.push_back({"box pattern " + std::to_string(i) + " 05"});
  for (int i = 5; i <= 7; ++i) box.push_back({"box pattern " + std::to_string(i) + " addlayer 05"});
  kit::SpriteCollection::Register({kBoxCollection, box});
}

}  // namespace

void RegisterFactoryTemplates() {
  RegisterCollections();
  RegisterFactoryForms();
  RegisterFactoryDecorPieces();
  RegisterFactoryTools();
}

}  // namespace content

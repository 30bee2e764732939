/*
 * Builds one image name per refresh and gives it to every sprite still set: key "flag" with code
 * "en" asks for "flag_en".
 */
#include "ui/Localization/LocalizationSprite.h"

#include "ui/UniversalSprite.h"

namespace ui::Localization {

void LocalizationSprite::Refresh(const std::string& languageCode) {
  const std::string name = _key + "_" + languageCode;
  for (auto& ref : _sprites)
    if (UniversalSprite* sprite = ref.get()) sprite->SetSprite(name);
}

}  // namespace ui::Localization

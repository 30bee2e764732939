#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/AbstractLocalizedObjects.h"

namespace ui {
class UniversalSprite;
}

namespace ui::Localization {

/// Sprites whose image name carries the language code: "{key}_{code}".
class LocalizationSprite : public AbstractLocalizedObjects {
 public:
  /// Set on the template.
  std::vector<engine::Ref<UniversalSprite>> _sprites;
  std::string _key;

 protected:
  void Refresh(const std::string& languageCode) override;
};

}  // namespace ui::Localization

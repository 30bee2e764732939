#pragma once
#include <string>

#include "ui/LocalizationLabel.h"

namespace ui {

/// A localised label framed by two inline sprites, one space between each sprite and the text.
class LocalizationLabelWithBorderSprites : public LocalizationLabel {
 public:
  /// Sprite names, set on the template; empty or blank means no sprite on that side.
  std::string _leftSymbol;
  std::string _rightSymbol;

 protected:
  void Refresh(const std::string& languageCode) override;
};

}  // namespace ui

#pragma once
#include <string>

#include "ui/AbstractLanguageDefinition.h"

namespace ui {

/// The device language over the fixed list of codes the remote data is keyed by.
class RawLanguageDefinition : public AbstractLanguageDefinition {
 public:
  std::string DefaultLanguageCode() const override { return "en"; }
  bool IsLanguageSupported(const std::string& languageCode) const override;
};

}  // namespace ui

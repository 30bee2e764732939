#pragma once
#include "factory/FactoryBaseButton.h"
#include "factory/PatternsId.h"

namespace factory {

class PatternsConfigHolder;

/// A pattern's button on the box pattern panel.
class FactoryChooseBoxPatternButton : public FactoryBaseButton {
 public:
  PatternsId _patternId = PatternsId::none;

  void Inject(di::Container& c) override;
  bool IsAvailable() const override;

 protected:
  /// Reaches the pattern phase only while it is the current phase.
  void Choose() override;

 private:
  const PatternsConfigHolder* _patternsConfig = nullptr;
};

}  // namespace factory

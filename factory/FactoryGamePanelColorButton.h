#pragma once
#include "engine/Object.h"
#include "factory/FactoryBaseButton.h"
#include "factory/FactoryColorsId.h"

namespace factory {

class ColorsConfigHolder;
class FactoryGamePanelColor;

/// A colour's button on the colour panel.
class FactoryGamePanelColorButton : public FactoryBaseButton {
 public:
  engine::Ref<FactoryGamePanelColor> _panel;
  FactoryColorsId _colorId = FactoryColorsId::red;

  void Inject(di::Container& c) override;
  bool IsAvailable() const override;

 protected:
  void Choose() override;

 private:
  // Without the catalogue every colour counts as open, as the catalogue treats ids it lacks.
  const ColorsConfigHolder* _colorsConfig = nullptr;
};

}  // namespace factory

#pragma once
#include "engine/Object.h"
#include "factory/FactoryGamePanel.h"

namespace ui {
class SoundManager;
}

namespace factory {

/// The ingredient panel of the dough-cooking phase: it slides in and then asks for the
/// ingredients aloud. Its colliders are left as they are.
class FactoryGamePanelCookingDough : public FactoryGamePanel {
 public:
  static constexpr const char* Voice1 = "v_panelAddingredient1";
  static constexpr const char* Voice2 = "v_panelAddingredient2";

  void Inject(di::Container& c) override;
  void Show() override;

 private:
  engine::Ref<ui::SoundManager> _soundManager;
};

}  // namespace factory

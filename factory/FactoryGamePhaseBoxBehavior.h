#pragma once
#include "core/DataBind.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace ui {
class SoundManager;
}

namespace factory {

class FactoryBox;
class FactoryColorData;
class FactoryGamePanelColor;
class FactoryGamePhasePallete;

/// What the four box phases share: they dress the box the pallet phase brought, take every
/// choice (nothing is recorded), show the guide without its bubble and end with the
/// next-step button.
class FactoryGamePhaseBoxBehavior : public FactoryGamePhaseBehavior {
 public:
  /// The pallet phase; its box is dressed.
  engine::Ref<FactoryGamePhasePallete> _palletePhase;
  /// Its id is the colour set the colours are looked up in (colour phases only).
  core::DataBind _colorSet;
  /// The colour panel whose choices the phase takes; unset for the pattern phase.
  engine::Ref<FactoryGamePanelColor> _pickColorPanel;

  void Inject(di::Container& c) override;

  /// A colour from the panel; the colour phases act on it.
  virtual void ChooseColor(int) {}

  bool IsAnimating() const { return _isAnimating; }

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

  FactoryBox* Box() const;
  /// The colour of this phase's set; null (logged by the table) when it lacks one.
  const FactoryColorData* Color(int colorId) const;
  void PlaySfx(const char* key);
  static void ShowNextButton();

  /// The last phase's exit destroys the shared panel.
  bool _destroysPanel = false;
  bool _isAnimating = false;

 private:
  engine::Ref<ui::SoundManager> _soundManager;
  engine::Connection _chooseColor;
};

}  // namespace factory

/*
 * Gives the box phases a common entrance and exit around a colour or pattern choice. Entering
 * shows the guide, waits a second, connects the colour panel if there is one and then shows the
 * phase's panel; exiting undoes this. Derived phases react in ChooseColor and use the helpers to
 * reach the box, the colours and the sounds.
 */
#include "factory/FactoryGamePhaseBoxBehavior.h"

#include "di/Container.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePhasePallete.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryGamePhaseBoxBehavior::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

engine::Routine FactoryGamePhaseBoxBehavior::OnEnter() {
  // A box phase leaves the guide's order preview as it is.
  ShowGuide(false);
  co_await engine::WaitForSeconds(1);
  if (auto* panel = _pickColorPanel.get())
    _chooseColor = panel->OnChooseColor().Subscribe([this](int colorId) { ChooseColor(colorId); });
  ShowPanel();
}

engine::Routine FactoryGamePhaseBoxBehavior::OnExit() {
  // Cut before the wait, so a colour picked while the panel is leaving is not taken.
  _chooseColor.Disconnect();
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  HidePanel(_destroysPanel);
  co_await engine::WaitForSeconds(1);
}

FactoryBox* FactoryGamePhaseBoxBehavior::Box() const {
  // Null when no pallet phase is set, so callers have to check the box before dressing it.
  FactoryGamePhasePallete* pallet = _palletePhase.get();
  return pallet ? pallet->Box() : nullptr;
}

const FactoryColorData* FactoryGamePhaseBoxBehavior::Color(int colorId) const {
  return FactoryGameConroller::ColorsDictionary().GetColor(_colorSet.Id(), colorId);
}

void FactoryGamePhaseBoxBehavior::PlaySfx(const char* key) {
  if (_soundManager) _soundManager->PlaySfx(key);
}

void FactoryGamePhaseBoxBehavior::ShowNextButton() {
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
}

}  // namespace factory

/*
 * Writes a game mode into the factory's shared static. The virtual GameMode supplies it, so each
 * button class picks its own; the free-mode button writes only while a city exists with active
 * input.
 */
#include "delivery/CityStartGameButton.h"

#include "delivery/CityController.h"
#include "di/Container.h"
#include "factory/FactoryGameConroller.h"
#include "ui/PopupManager.h"

namespace delivery {

void CityStartGameButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void CityStartGameButton::GoToTask() { *factory::FactoryGameConroller::GameMode = GameMode(); }

void CityFreeGameModeButton::ButtonAction() {
  CityController* city = CityController::Instance();
  if (city && city->IsInputActive()) GoToTask();
}

}  // namespace delivery

/*
 * Finds a phase's panel in the list and remembers it, so hiding needs no phase.
 */
#include "factory/FactoryGamePanelController.h"

#include <string>

#include "engine/Log.h"
#include "factory/EnumNames.h"

namespace factory {

void FactoryGamePanelController::Show(FactoryGamePhase gamePhase) {
  // Cleared first, so a failed lookup leaves Hide nothing to act on.
  _currentPanel.reset();
  for (const FactoryGamePanelData& data : _panelsData) {
    if (data.GamePhase() != gamePhase) continue;
    _currentPanel = data.Panel();
    break;
  }
  // A matching entry with an unset panel also falls through to the error.
  if (FactoryGamePanel* panel = _currentPanel.get()) {
    panel->Show();
    return;
  }
  engine::Log::Error("В справочнике нет панели для фазы: " + std::string(EnumName(gamePhase)));
}

void FactoryGamePanelController::Hide(bool withPanelDestroy) {
  FactoryGamePanel* panel = _currentPanel.get();
  _currentPanel.reset();
  if (panel) panel->Hide(withPanelDestroy);
}

}  // namespace factory

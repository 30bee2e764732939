/*
 * Assembles the panel from which the player takes decor pieces. The panel object holds a slide,
 * the slide holds the slots, and the panel component keeps the slot fragments together with the
 * pool of piece templates. The templates are looked up while the panel is built, so they have to
 * be registered before AddDecorPanel runs.
 */
#include "content/FactoryDecorPanel.h"

#include <string>

#include "content/ContentObjects.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "factory/AppCommonData.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePanelController.h"
#include "factory/FactoryGamePanelDecor.h"
#include "factory/FactoryGamePanelDecorFragment.h"

namespace content {

using engine::GameObject;

void AddDecorPanel(GameObject& panels, factory::FactoryGamePanelController& controller) {
  GameObject* go = MakeObject(kFactoryDecorPanelName, &panels.transform());
  auto* panel = go->AddComponent<factory::FactoryGamePanelDecor>();
  // Out of view until the decor phase shows it.
  GameObject* slide = MakeObject(std::string(kFactoryDecorPanelName) + "Slide", &go->transform(),
                           {0, factory::FactoryGamePanel::HiddenY, 0});
  panel->_panel = slide;

  // Slots are 2 apart from x -3, so index 0 is at -3 and index 3 at 3.
  for (int i = 0; i < static_cast<int>(factory::FactoryGamePanelDecor::SlotCount); ++i) {
    GameObject* slot = MakeObject("DecorSlot" + std::to_string(i + 1), &slide->transform(),
                            {-3.0f + 2.0f * static_cast<float>(i), factory::FactoryGamePanelDecor::SlotInY, 0});
    auto* fragment = slot->AddComponent<factory::FactoryGamePanelDecorFragment>();
    fragment->_panel = panel;
    fragment->_decorWp = MakeObject("DecorWp", &slot->transform());
    panel->_panelFragments.emplace_back(fragment);
  }

  for (const auto& row : factory::AppCommonData::DecorDictionary().Rows()) {
    const auto id = static_cast<factory::FactoryDecorsId>(row.Id());
    // A table row whose path has no registered template is left out of the pool, so the panel
    // cannot offer that piece.
    if (const engine::Template* t = engine::Templates::Find(row.ResourcesPath())) panel->_decorData.push_back({id, *t});
  }

  controller._panelsData.push_back({factory::FactoryGamePhase::decor, panel});
}

}  // namespace content

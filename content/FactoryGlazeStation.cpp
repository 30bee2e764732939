/*
 * Adds the glaze phase with its colour set, the colours panel, the task preview point and a hidden
 * shadow. The panel and the preview point are found by name, so both must exist before this runs.
 */
#include "content/FactoryLastPhases.h"
#include "content/FactoryPhaseObjects.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePhaseGlaze.h"

namespace content {

void AddGlazePhase(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhaseObject<factory::FactoryGamePhaseGlaze>(controller, "GlazePhase", factory::FactoryGamePhase::glaze);
  phase->_colorSet = {static_cast<int>(factory::FactoryColorsSet::glaze), "glaze"};
  // Null if the scene has no colours panel.
  phase->_pickColorPanel = FindComponent<factory::FactoryGamePanelColor>(kFactoryColorsPanelName);
  phase->_taskWP = engine::GameObject::Find("TaskPreviewWp");
  engine::GameObject* shadow = &MakeSprite("GlazeShadow", nullptr, {0, -2.4f, 0.5f}, 0.4f)->gameObject();
  shadow->SetActive(false);
  phase->_shadow = shadow;
}

}  // namespace content

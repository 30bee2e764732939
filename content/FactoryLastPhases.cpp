/*
 * Runs the later stations' builders one after another; the call order is the order in which their
 * phases enter the controller's list.
 */
#include "content/FactoryLastPhases.h"

#include "content/FactoryScene.h"
#include "engine/GameObject.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhasePallete.h"

namespace content {

void AddLastFactoryPhases(factory::FactoryGameConroller& controller) {
  AddGlazePhase(controller);
  AddStrewPhase(controller);
  AddDecorPhase(controller);
  // Built before the box phases because they link to it.
  factory::FactoryGamePhasePallete* pallet = AddPalletPhase(controller);
  AddPhotoPhase(controller);
  AddBoxPhases(controller, *pallet);
  controller._palletePhase = pallet;
  // The guide leaves the screen as the box comes forward.
  if (engine::GameObject* guide = engine::GameObject::Find(kFactoryGuideName)) controller._guiToHide.emplace_back(guide);
}

}  // namespace content

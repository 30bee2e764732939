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
  factory::FactoryGamePhasePallete* pallet = AddPalletPhase(controller);
  AddPhotoPhase(controller);
  AddBoxPhases(controller, *pallet);
  controller._palletePhase = pallet;
  // The guide and the next-step button leave the screen as the box comes forward.
  for (const char* name : {kFactoryGuideName, "NextStepAnchor"})
    if (engine::GameObject* go = engine::GameObject::Find(name)) controller._guiToHide.emplace_back(go);
}

}  // namespace content

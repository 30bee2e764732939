#include "content/FactoryPhases.h"

#include <string>

#include "content/ContentObjects.h"
#include "content/FactoryScene.h"
#include "engine/GameObject.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePhaseBaking.h"
#include "factory/FactoryGamePhaseDoughColor.h"
#include "factory/FactoryGamePhaseDoughCooking.h"
#include "factory/FactoryGamePhaseDoughForm.h"
#include "factory/FactoryGamePhaseFilling.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using factory::FactoryGamePhase;

template <class P>
P* MakePhase(factory::FactoryGameConroller& controller, const std::string& name, FactoryGamePhase phase) {
  auto* p = MakeObject(name, nullptr)->AddComponent<P>();
  p->_phase = phase;
  controller._phases.emplace_back(p);
  return p;
}

engine::BoxCollider* MakeCollider(GameObject& go, engine::Vector3 size, bool on) {
  auto* collider = go.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetEnabled(on);
  return collider;
}

/// The bowl starts at x -16, so the entry's travel wait stops it at x 0 under the mixer; the
/// dough rides in it until the mixer lifts it out, and ends under the cake root at x 0.
void DoughCooking(factory::FactoryGameConroller& controller, GameObject& cakeRoot) {
  auto* phase = MakePhase<factory::FactoryGamePhaseDoughCooking>(controller, "DoughCookingPhase", FactoryGamePhase::doughCooking);
  phase->_objectsRoot = &cakeRoot;
  phase->_startVoices = {"v_factoryDoughStart1", "v_factoryDoughStart2"};

  GameObject* bowl = MakeObject(kFactoryBowlName, nullptr, {-16, cakeRoot.transform().position().y, 0});
  phase->_bowl = bowl;
  MakeSprite("BowlBack", &bowl->transform(), {0, -0.5f, 0.5f});
  MakeSprite("BowlFront", &bowl->transform(), {0, -1.2f, -0.3f});
  phase->_doughLayer = MakeSprite("DoughLayer", &bowl->transform(), factory::FactoryGamePhaseDoughCooking::DoughLayerBottomPos);
  phase->_topWp = MakeObject("TopWp", &bowl->transform(), {0, 2.6f, -0.5f});
  phase->_bottomWp = MakeObject("BottomWp", &bowl->transform(), {0, -0.6f, -0.5f});

  if (GameObject* doughRoot = GameObject::Find(kFactoryDoughRootName)) {
    doughRoot->transform().SetParent(&bowl->transform(), false);
    doughRoot->transform().SetLocalPosition({});
    // Off until the bowl has left; nearer the camera than the cake, so it takes the touch.
    GameObject* mixed = MakeObject(kFactoryMixedDoughName, &doughRoot->transform(), {0, 0, -1});
    phase->_doughCollider = MakeCollider(*mixed, {3, 2, 1}, false);
  }

  // Local y 15 is out of view; 7.68 is in place above the bowl, 6.1 in it.
  GameObject* anchor = MakeObject("MixerAnchor", nullptr, {0, -6, -0.5f});
  GameObject* mixer = MakeObject(kFactoryMixerName, &anchor->transform(), {0, 15, 0});
  phase->_mixer = mixer;
  phase->_mixerCollider = MakeCollider(*mixer, {3, 3, 1}, false);
  MakeSprite("MixerBody", &mixer->transform(), {0, 1, 0});
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -0.5f : 0.5f;
    phase->_mixerVanes.emplace_back(MakeSprite("Vane" + std::to_string(i + 1), &mixer->transform(), {x, -1.2f, -0.1f}));
    phase->_mixerVanes2.emplace_back(
        MakeSprite("VaneTurned" + std::to_string(i + 1), &mixer->transform(), {x, -1.2f, -0.1f}, 0));
  }
}

void DoughColor(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhase<factory::FactoryGamePhaseDoughColor>(controller, "DoughColorPhase", FactoryGamePhase::doughColor);
  phase->_colorSet = {static_cast<int>(factory::FactoryColorsSet::dough), "dough"};
  phase->_dyeFlaskWp = MakeObject("DyeFlaskWp", nullptr, {1.2f, 1.6f, 0});
}

void DoughForm(factory::FactoryGameConroller& controller) {
  MakePhase<factory::FactoryGamePhaseDoughForm>(controller, "DoughFormPhase", FactoryGamePhase::doughForm);
}

void Filling(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhase<factory::FactoryGamePhaseFilling>(controller, "FillingPhase", FactoryGamePhase::filling);
  phase->_colorSet = {static_cast<int>(factory::FactoryColorsSet::filling), "filling"};
  if (GameObject* panel = GameObject::Find(kFactoryFillingPanelName))
    phase->_pickColorPanel = panel->GetComponent<factory::FactoryGamePanelColor>();
  // The injector's body stands at y 3 on its template.
  phase->_injectorShowWp = MakeObject("InjectorShowWp", nullptr, {0, 3, -1.5f});
  phase->_injectorHideWp = MakeObject("InjectorHideWp", nullptr, {0, 9, -1.5f});
}

void Baking(factory::FactoryGameConroller& controller, GameObject& cakeRoot) {
  auto* phase = MakePhase<factory::FactoryGamePhaseBaking>(controller, "BakingPhase", FactoryGamePhase::baking);
  phase->_colorSet = factory::FactoryColorsSet::bakedDough;
  phase->_dough = &cakeRoot;
  phase->_startPhaseVoices = {"v_factoryFurnaceReady"};
}

}  // namespace

void AddFirstFactoryPhases(factory::FactoryGameConroller& controller) {
  GameObject* cakeRoot = MakeObject(kFactoryCakeRootName, nullptr, {0, -1.2f, 0});
  DoughCooking(controller, *cakeRoot);
  DoughColor(controller);
  DoughForm(controller);
  Filling(controller);
  Baking(controller, *cakeRoot);
}

}  // namespace content

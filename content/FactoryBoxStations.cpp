/*
 * Builds the last four phases of the run, in which the cake's box gets its case, pattern, pattern
 * colour and ribbon, plus the buttons that choose a pattern. AddBoxPhases appends the phases to
 * the controller in run order and links them to the pallet phase, so that phase has to be created
 * first. The colours and patterns panels are looked up by name and must already be in the scene.
 */
#include <string>

#include "content/FactoryLastPhases.h"
#include "content/FactoryPhaseObjects.h"
#include "factory/EnumNames.h"
#include "factory/FactoryChooseBoxPatternButton.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePhaseBoxCase.h"
#include "factory/FactoryGamePhaseBoxPattern.h"
#include "factory/FactoryGamePhaseBoxPatternColor.h"
#include "factory/FactoryGamePhaseBoxRibbon.h"
#include "factory/FactoryGamePhasePallete.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using factory::FactoryGamePhase;

// Ids run from 1 up to and including zindles, so the pattern with value 0 gets no button.
void MakePatternButtons(GameObject& slide) {
  for (int i = 1; i <= static_cast<int>(factory::PatternsId::zindles); ++i) {
    const auto id = static_cast<factory::PatternsId>(i);
    // Id 1 stands at x -4.5 and id 4 at x 0. The step of 1.5 leaves a gap of 0.2 between colliders
    // 1.3 wide.
    GameObject* go = MakeObject(std::string(kFactoryPatternButtonPrefix) + std::string(factory::EnumName(id)),
                                &slide.transform(), {-4.5f + 1.5f * static_cast<float>(i - 1), 0, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({1.3f, 1.3f, 1});
    go->AddComponent<kit::UIItem>();
    kit::Sprite* off = MakeSprite("ButtonOff", &go->transform());
    kit::Sprite* on = MakeSprite("ButtonOn", &go->transform());
    // The on look and the lock start inactive, so a new button shows only its off look until its
    // component switches these objects.
    on->gameObject().SetActive(false);
    kit::Sprite* lock = MakeSprite("Lock", &go->transform(), {0.4f, -0.4f, -0.1f});
    lock->gameObject().SetActive(false);
    auto* button = go->AddComponent<factory::FactoryChooseBoxPatternButton>();
    button->_patternId = id;
    button->_buttonOff = &off->gameObject();
    button->_buttonOn = &on->gameObject();
    button->lockObject = &lock->gameObject();
  }
}

// For phases that paint with a colour set: P must have the pallet, colour set and colour panel
// fields. The panel pointer stays null when the scene has no colours panel.
template <class P>
P* MakeBoxPhase(factory::FactoryGameConroller& controller, const std::string& name, FactoryGamePhase phase,
                factory::FactoryGamePhasePallete& pallet, factory::FactoryColorsSet set) {
  auto* p = MakePhaseObject<P>(controller, name, phase);
  p->_palletePhase = &pallet;
  p->_colorSet = {static_cast<int>(set), std::string(factory::EnumName(set))};
  p->_pickColorPanel = FindComponent<factory::FactoryGamePanelColor>(kFactoryColorsPanelName);
  return p;
}

}  // namespace

void AddBoxPhases(factory::FactoryGameConroller& controller, factory::FactoryGamePhasePallete& pallet) {
  using factory::FactoryColorsSet;
  MakeBoxPhase<factory::FactoryGamePhaseBoxCase>(controller, "BoxCasePhase", FactoryGamePhase::boxCase, pallet,
                                                 FactoryColorsSet::box);
  // The pattern phase picks a pattern and not a colour, so it skips MakeBoxPhase and gets the
  // pallet link alone.
  auto* pattern = MakePhaseObject<factory::FactoryGamePhaseBoxPattern>(controller, "BoxPatternPhase",
                                                                       FactoryGamePhase::boxPattern);
  pattern->_palletePhase = &pallet;
  MakeBoxPhase<factory::FactoryGamePhaseBoxPatternColor>(controller, "BoxPatternColorPhase",
                                                         FactoryGamePhase::boxPatternColor, pallet,
                                                         FactoryColorsSet::boxPattern);
  MakeBoxPhase<factory::FactoryGamePhaseBoxRibbon>(controller, "BoxRibbonPhase", FactoryGamePhase::boxRibbon, pallet,
                                                   FactoryColorsSet::stripe);
  auto* panel = FindComponent<factory::FactoryGamePanel>(kFactoryPatternsPanelName);
  // The buttons hang on the sliding part so they move with it; without the panel or its slide,
  // none are made.
  if (GameObject* slide = panel ? panel->_panel.get() : nullptr) MakePatternButtons(*slide);
}

}  // namespace content

/*
 * Builds the first five phases, from mixing the dough to baking, and fills the ingredient, flask
 * and form panels. AddFirstFactoryPhases creates the cake root, puts the items on panels already
 * in the scene, then adds the phases in run order. The cake root is shared: dough cooking and
 * baking get it as a pointer, and the pallet phase later finds it by name. The dough root moves
 * under the bowl so that it travels with it. Panel items carry the phase or id they belong to, and
 * a missing panel just leaves its items out.
 */
#include "content/FactoryPhases.h"

#include <algorithm>
#include <string>

#include "content/ContentObjects.h"
#include "content/FactoryScene.h"
#include "engine/GameObject.h"
#include "factory/DoughCookingButter.h"
#include "factory/DoughCookingEggsDragObject.h"
#include "factory/DoughCookingLoose.h"
#include "factory/EnumNames.h"
#include "factory/FactoryChooseFormButton.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryFormsId.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePhaseBaking.h"
#include "factory/FactoryGamePhaseDoughColor.h"
#include "factory/FactoryGamePhaseDoughCooking.h"
#include "factory/FactoryGamePhaseDoughForm.h"
#include "factory/FactoryGamePhaseFilling.h"
#include "factory/FactoryPanelPartBoughDye.h"
#include "kit/DragItem.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "media/ParticleSystem.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using factory::FactoryGamePhase;

// Appends the new phase to the controller's list, so calls have to be made in run order. P must
// derive from the type that list holds and have a _phase field.
template <class P>
P* MakePhase(factory::FactoryGameConroller& controller, const std::string& name, FactoryGamePhase phase) {
  auto* p = MakeObject(name, nullptr)->AddComponent<P>();
  p->_phase = phase;
  controller._phases.emplace_back(p);
  return p;
}

// Lets a touch area be created switched off, for the phase to enable when its step comes.
engine::BoxCollider* MakeCollider(GameObject& go, engine::Vector3 size, bool on) {
  auto* collider = go.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetEnabled(on);
  return collider;
}

/// The sliding part of the panel of that name; null when the scene lacks it.
engine::Transform* PanelSlide(const std::string& name) {
  GameObject* go = GameObject::Find(name);
  auto* panel = go ? go->GetComponent<factory::FactoryGamePanel>() : nullptr;
  return panel && panel->_panel ? &panel->_panel->transform() : nullptr;
}

/// A touchable object on a panel, spaced along x by slot.
GameObject* PanelItem(const std::string& name, engine::Transform& slide, int slot, int slots, bool draggable) {
  // Within x -4.2 to 4.2, so a square screen shows every slot.
  const float step = slots > 1 ? std::min(1.25f, 8.4f / static_cast<float>(slots - 1)) : 0;
  // Centres the row on x 0. Nine slots give a step of 8.4 / 8 = 1.05, so slot 0 is at -4.2, slot 4
  // at 0 and slot 8 at 4.2. Few slots stop at a step of 1.25, and a single one sits at 0.
  const float x = step * (static_cast<float>(slot) - static_cast<float>(slots - 1) / 2);
  GameObject* go = MakeObject(name, &slide, {x, 0, 0});
  go->AddComponent<engine::BoxCollider>()->SetSize({1.1f, 1.1f, 1});
  go->AddComponent<kit::UIItem>();
  if (draggable) go->AddComponent<kit::DragItem>();
  return go;
}

// The lock starts hidden, slightly nearer the camera than the item's picture, and is returned for
// the item's component to switch.
GameObject* Lock(GameObject& item) {
  GameObject* lock = &MakeSprite("Lock", &item.transform(), {0.35f, -0.35f, -0.1f})->gameObject();
  lock->SetActive(false);
  return lock;
}

// Without playOnAwake off, the stream would pour as soon as the item appears.
engine::ParticleSystem* Stream(GameObject& item, engine::Vector3 at) {
  auto* stream = MakeObject("Stream", &item.transform(), at)->AddComponent<engine::ParticleSystem>();
  stream->playOnAwake = false;
  return stream;
}

/// Nine uses fill the bowl, and each item is used once: three of each kind.
void Ingredients() {
  engine::Transform* slide = PanelSlide("IngredientsPanel");
  if (!slide) return;
  for (int i = 0; i < 9; ++i) {
    // i / 3 picks the kind and n numbers the item within it: i 4 gives kind 1 and n 2, so
    // "DoughCookingEggs_2".
    const int n = i % 3 + 1;
    factory::DoughCookingIngredient* ingredient = nullptr;
    GameObject* go = nullptr;
    switch (i / 3) {
      case 0:
        go = PanelItem("DoughCookingButter_" + std::to_string(n), *slide, i, 9, true);
        MakeSprite("Butter", &go->transform());
        ingredient = go->AddComponent<factory::DoughCookingButter>();
        break;
      case 1: {
        go = PanelItem("DoughCookingEggs_" + std::to_string(n), *slide, i, 9, true);
        auto* eggs = go->AddComponent<factory::DoughCookingEggsDragObject>();
        // The egg's looks are separate sprites on one object, so the component can change between
        // them during the drag without replacing the object.
        eggs->_eggInCase = MakeSprite("EggInCase", &go->transform());
        eggs->_eggInDrag = MakeSprite("EggInDrag", &go->transform(), {}, 0);
        eggs->_eggCrashed = MakeSprite("EggCrashed", &go->transform(), {}, 0);
        eggs->_eggYelg = MakeSprite("EggYelg", &go->transform(), {}, 0);
        ingredient = eggs;
        break;
      }
      default: {
        go = PanelItem("DoughCookingLoose_" + std::to_string(n), *slide, i, 9, true);
        auto* loose = go->AddComponent<factory::DoughCookingLoose>();
        loose->_offset = {-0.6f, 0.4f, 0};
        loose->_sprites = {MakeSprite("Bag", &go->transform()), MakeSprite("BagLabel", &go->transform(), {0, 0, -0.05f})};
        loose->_particles = Stream(*go, {0.4f, 0.5f, 0});
        ingredient = loose;
        break;
      }
    }
    // Every branch sets both go and ingredient, with default taking i 6 to 8, so neither is null
    // here. A new kind must set both as well.
    ingredient->_gamePhase = FactoryGamePhase::doughCooking;
    ingredient->_shadow = MakeSprite("Shadow", &go->transform(), {0.08f, -0.08f, 0.1f}, 0.4f);
  }
}

/// One flask per colour, its liquid in the colour it pours on the dough.
void Flasks() {
  engine::Transform* slide = PanelSlide("FlasksPanel");
  if (!slide) return;
  // Colour ids 0 to 7 double as slot numbers. Eight slots give a step of 8.4 / 7 = 1.2, from x
  // -4.2 to 4.2.
  for (int i = 0; i <= 7; ++i) {
    const auto id = static_cast<factory::FactoryColorsId>(i);
    GameObject* go = PanelItem("DyeFlask_" + std::string(factory::EnumName(id)), *slide, i, 8, true);
    auto* flask = go->AddComponent<factory::FactoryPanelPartBoughDye>();
    flask->_gamePhase = FactoryGamePhase::doughColor;
    flask->_colorId = id;
    MakeSprite("Flask", &go->transform());
    kit::Sprite* liquid = MakeSprite("Liquid", &go->transform(), {0, -0.2f, -0.05f});
    // The colour comes from the dough set, the same set the dough colour phase uses. If the set
    // has no row for this id, the liquid keeps the sprite's own colour.
    if (const auto* row = factory::FactoryGameConroller::ColorsDictionary().GetColor(factory::FactoryColorsSet::dough, id))
      liquid->color = row->Color();
    flask->_lockObject = Lock(*go);
    flask->_particleSystem = Stream(*go, {0.5f, 0.5f, 0});
    flask->_shadow = MakeSprite("Shadow", &go->transform(), {0.08f, -0.08f, 0.1f}, 0.4f);
  }
}

void FormButtons() {
  engine::Transform* slide = PanelSlide("FormsPanel");
  if (!slide) return;
  // Car and Plimzo bound the range, so a form added outside them gets no button until these limits
  // are changed.
  const int first = static_cast<int>(factory::FactoryFormsId::Car);
  const int last = static_cast<int>(factory::FactoryFormsId::Plimzo);
  for (int i = first; i <= last; ++i) {
    const auto id = static_cast<factory::FactoryFormsId>(i);
    // Subtracting first makes the slots start at 0 whatever number Car has. The buttons are
    // pressed and not dragged, so they get no DragItem.
    GameObject* go = PanelItem("FormButton_" + std::string(factory::EnumName(id)), *slide, i - first, last - first + 1, false);
    kit::Sprite* off = MakeSprite("ButtonOff", &go->transform());
    kit::Sprite* on = MakeSprite("ButtonOn", &go->transform());
    on->gameObject().SetActive(false);
    MakeSprite("Icon", &go->transform(), {0, 0, -0.05f});
    auto* button = go->AddComponent<factory::FactoryChooseFormButton>();
    button->_form = id;
    button->_buttonOff = &off->gameObject();
    button->_buttonOn = &on->gameObject();
    button->lockObject = Lock(*go);
  }
}

/// The bowl starts at x -16, so the entry's travel wait stops it at x 0 under the mixer; the
/// dough rides in it until the mixer lifts it out, and ends under the cake root at x 0.
void DoughCooking(factory::FactoryGameConroller& controller, GameObject& cakeRoot) {
  auto* phase = MakePhase<factory::FactoryGamePhaseDoughCooking>(controller, "DoughCookingPhase", FactoryGamePhase::doughCooking);
  phase->_objectsRoot = &cakeRoot;
  phase->_startVoices = {"v_factoryDoughStart1", "v_factoryDoughStart2"};

  // The bowl takes its height from the cake root, so once it reaches x 0 the two are at the same
  // place.
  GameObject* bowl = MakeObject(kFactoryBowlName, nullptr, {-16, cakeRoot.transform().position().y, 0});
  phase->_bowl = bowl;
  MakeSprite("BowlBack", &bowl->transform(), {0, -0.5f, 0.5f});
  MakeSprite("BowlFront", &bowl->transform(), {0, -1.2f, -0.3f});
  phase->_doughLayer = MakeSprite("DoughLayer", &bowl->transform(), factory::FactoryGamePhaseDoughCooking::DoughLayerBottomPos);
  // These two points are children of the bowl and move along with it.
  phase->_topWp = MakeObject("TopWp", &bowl->transform(), {0, 2.6f, -0.5f});
  phase->_bottomWp = MakeObject("BottomWp", &bowl->transform(), {0, -0.6f, -0.5f});

  if (GameObject* doughRoot = GameObject::Find(kFactoryDoughRootName)) {
    // Dropping the old world position and zeroing the local one puts the dough at the bowl's
    // origin, off screen at x -16. Keeping the world position would leave it out of step with the
    // bowl.
    doughRoot->transform().SetParent(&bowl->transform(), false);
    doughRoot->transform().SetLocalPosition({});
    // Off until the bowl has left; nearer the camera than the cake, so it takes the touch.
    GameObject* mixed = MakeObject(kFactoryMixedDoughName, &doughRoot->transform(), {0, 0, -1});
    phase->_doughCollider = MakeCollider(*mixed, {3, 2, 1}, false);
  }

  // Local y 15 is out of view; 7.68 is in place above the bowl, 6.1 in it.
  GameObject* anchor = MakeObject("MixerAnchor", nullptr, {0, -6, -0.5f});
  // Heights are local to the anchor at y -6: 15 is world y 9, 7.68 is 1.68 and 6.1 is 0.1. Moving
  // the anchor shifts all three.
  GameObject* mixer = MakeObject(kFactoryMixerName, &anchor->transform(), {0, 15, 0});
  phase->_mixer = mixer;
  phase->_mixerCollider = MakeCollider(*mixer, {3, 3, 1}, false);
  MakeSprite("MixerBody", &mixer->transform(), {0, 1, 0});
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -0.5f : 0.5f;
    // Both sets of vanes share the same two spots at x -0.5 and 0.5, so changing from one set to
    // the other makes the mixer look as if it turns.
    phase->_mixerVanes.emplace_back(MakeSprite("Vane" + std::to_string(i + 1), &mixer->transform(), {x, -1.2f, -0.1f}));
    phase->_mixerVanes2.emplace_back(
        MakeSprite("VaneTurned" + std::to_string(i + 1), &mixer->transform(), {x, -1.2f, -0.1f}, 0));
  }
}

void DoughColor(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhase<factory::FactoryGamePhaseDoughColor>(controller, "DoughColorPhase", FactoryGamePhase::doughColor);
  phase->_colorSet = {static_cast<int>(factory::FactoryColorsSet::dough), "dough"};
  // The point has no parent, so its position is in world space and does not follow the bowl or the
  // panel.
  phase->_dyeFlaskWp = MakeObject("DyeFlaskWp", nullptr, {1.2f, 1.6f, 0});
}

// This phase needs nothing but its id here; the form buttons are built separately by FormButtons.
void DoughForm(factory::FactoryGameConroller& controller) {
  MakePhase<factory::FactoryGamePhaseDoughForm>(controller, "DoughFormPhase", FactoryGamePhase::doughForm);
}

void Filling(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhase<factory::FactoryGamePhaseFilling>(controller, "FillingPhase", FactoryGamePhase::filling);
  phase->_colorSet = {static_cast<int>(factory::FactoryColorsSet::filling), "filling"};
  // If the filling panel is missing, the phase keeps its default for the colour panel.
  if (GameObject* panel = GameObject::Find(kFactoryFillingPanelName))
    phase->_pickColorPanel = panel->GetComponent<factory::FactoryGamePanelColor>();
  // The injector's body stands at y 3 on its template.
  phase->_injectorShowWp = MakeObject("InjectorShowWp", nullptr, {0, 3, -1.5f});
  // The hiding point is 6 above the showing point with the same x and z, so the path between them
  // is straight up and down.
  phase->_injectorHideWp = MakeObject("InjectorHideWp", nullptr, {0, 9, -1.5f});
}

void Baking(factory::FactoryGameConroller& controller, GameObject& cakeRoot) {
  auto* phase = MakePhase<factory::FactoryGamePhaseBaking>(controller, "BakingPhase", FactoryGamePhase::baking);
  // Here the field takes the enum value itself, not the number and name pair that the colour and
  // filling phases use.
  phase->_colorSet = factory::FactoryColorsSet::bakedDough;
  // The same root that dough cooking received, so baking works on the object holding the cake made
  // earlier.
  phase->_dough = &cakeRoot;
  phase->_startPhaseVoices = {"v_factoryFurnaceReady"};
}

}  // namespace

void AddFirstFactoryPhases(factory::FactoryGameConroller& controller) {
  // Created first because the cooking and baking phases need it; its y of -1.2 also sets the
  // bowl's height.
  GameObject* cakeRoot = MakeObject(kFactoryCakeRootName, nullptr, {0, -1.2f, 0});
  Ingredients();
  Flasks();
  FormButtons();
  DoughCooking(controller, *cakeRoot);
  DoughColor(controller);
  DoughForm(controller);
  Filling(controller);
  Baking(controller, *cakeRoot);
}

}  // namespace content

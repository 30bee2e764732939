/*
 * Holds the builders of the factory's six tools and registers each one as a template under the
 * path that the phase behaviour derives from its tool id. Registration stores only a function
 * pointer, so no objects are made at that point. Each builder creates a root under the given
 * parent, adds the tool's component, hangs the parts below and stores pointers to them in the
 * component, then returns the root. Parts that must not show or react yet start switched off,
 * transparent, at zero scale or far from the cake.
 */
#include <string>
#include <utility>

#include "content/ContentObjects.h"
#include "content/FactoryTemplates.h"
#include "engine/Template.h"
#include "factory/CakeboxController.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryFurnace.h"
#include "factory/FactoryGamePhaseBehavior.h"
#include "factory/FactoryGlaze.h"
#include "factory/FactoryInjector.h"
#include "factory/FactoryPallet.h"
#include "factory/FactoryPusherForm.h"
#include "kit/Label.h"
#include "kit/ProgressBar.h"
#include "kit/UIItem.h"
#include "media/ParticleSystem.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

GameObject* Furnace(Transform* parent) {
  // The body starts at x 16, so the baking phase's travel waits stop it around the cake at x 0.
  GameObject* root = MakeObject("Furnace", parent, {16, 0.5f, -1});
  // The component sits on the root, while the doors, lamp, switch, bar and labels all hang under
  // the inner body, so moving the body carries the whole furnace. Root and body share one name;
  // the `_furnace` pointer tells them apart.
  auto* furnace = root->AddComponent<factory::FactoryFurnace>();
  GameObject* body = MakeObject("Furnace", &root->transform());
  auto* bodyCollider = body->AddComponent<engine::BoxCollider>();
  bodyCollider->SetSize({5, 4, 1});
  // Armed by the phase once the furnace stands open.
  bodyCollider->SetEnabled(false);
  furnace->_furnace = body;
  furnace->_collider = bodyCollider;
  furnace->_doorLeft = MakeObject("DoorLeft", &body->transform(), {-1.2f, 0, -0.2f});
  furnace->_doorRight = MakeObject("DoorRight", &body->transform(), {1.2f, 0, -0.2f});
  GameObject* switcher = MakeObject("ButtonSwitcher", &body->transform(), {2.2f, 1.4f, -0.3f});
  furnace->_buttonSwitcher = switcher;
  furnace->_onOffButton = MakeObject("OnOffButton", &switcher->transform());
  furnace->_buttonOff = &MakeSprite("ButtonOff", &switcher->transform())->gameObject();
  GameObject* on = &MakeSprite("ButtonOn", &switcher->transform())->gameObject();
  on->SetActive(false);
  furnace->_buttonOn = on;
  // The three sprites stand at x -1, 0 and 1 and start transparent; their names count from 1, so
  // index 0 is "Working1".
  for (int i = 0; i < 3; ++i)
    furnace->_workingFurnaceSprites.emplace_back(
        MakeSprite("Working" + std::to_string(i + 1), &body->transform(), {-1.0f + static_cast<float>(i), -1.5f, -0.1f}, 0));
  furnace->_attentionLampSprite = MakeSprite("AttentionLamp", &body->transform(), {0, 1.8f, -0.1f}, 0);
  GameObject* bar = MakeObject("ProgressBar", &body->transform(), {0, 2.4f, -0.2f});
  auto* progress = bar->AddComponent<kit::ProgressBar>();
  progress->fill = &MakeSprite("Fill", &bar->transform())->gameObject();
  furnace->_progressBar = progress;
  // Zero scale hides the bar together with its fill. The timer label is a sibling of the bar, so
  // this scale doesn't affect it.
  bar->transform().SetLocalScale({0, 0, 0});
  furnace->_arrow = MakeObject("Arrow", &body->transform(), {0, 1.2f, -0.3f});
  furnace->_timerLbl = MakeObject("TimerLbl", &body->transform(), {0, 2.9f, -0.3f})->AddComponent<kit::Label>();
  GameObject* speedUp = MakeObject("SpeedUpButton", &body->transform(), {3.2f, -1.2f, -0.5f});
  speedUp->AddComponent<engine::BoxCollider>()->SetSize({1.4f, 1.4f, 1});
  speedUp->AddComponent<kit::UIItem>();
  MakeSprite("Icon", &speedUp->transform());
  furnace->_speedUpButton = speedUp;
  // Pops up only when the baking offers the speed-up.
  speedUp->transform().SetLocalScale({0, 0, 0});
  return root;
}

GameObject* PusherForm(Transform* parent) {
  GameObject* root = MakeObject("PusherForm", parent, {0, 0, -1});
  auto* press = root->AddComponent<factory::FactoryPusherForm>();
  // Both start positions come from the component's own constants, so a fresh press stands open and
  // follows along if those constants change.
  press->_leftPusher = &MakeSprite("LeftPusher", &root->transform(), {factory::FactoryPusherForm::OpenLeftX, 0, 0})->gameObject();
  press->_rightPusher = &MakeSprite("RightPusher", &root->transform(), {factory::FactoryPusherForm::OpenRightX, 0, 0})->gameObject();
  return root;
}

GameObject* Injector(Transform* parent) {
  GameObject* root = MakeObject("Injector", parent, {0, 0, -1.5f});
  auto* injector = root->AddComponent<factory::FactoryInjector>();
  // The collider, liquid, icon and pusher all belong to this body, which starts 3 above the root,
  // so the touch area travels with the picture.
  GameObject* body = MakeObject("Injector", &root->transform(), {0, 3, 0});
  auto* collider = body->AddComponent<engine::BoxCollider>();
  collider->SetSize({1.5f, 3, 1});
  injector->_injector = body;
  injector->_collider = collider;
  injector->_liquid = MakeSprite("Liquid", &body->transform(), {0, -0.5f, -0.05f}, 0);
  kit::Sprite* fruit = MakeSprite("FruitIcon", &body->transform(), {0, 0.6f, -0.1f});
  // Fruit icons are stored in colour order with `none` left out, so a colour id serves directly as
  // the sprite id and only the collection has to be set here.
  fruit->collection = kFruitIconsCollection;
  injector->_fruitIcon = fruit;
  injector->_pusher = MakeObject("Pusher", &body->transform(), {0, 1.6f, 0});
  return root;
}

GameObject* Glaze(Transform* parent) {
  GameObject* root = MakeObject("Glaze", parent, {0, 0, -1.5f});
  auto* glaze = root->AddComponent<factory::FactoryGlaze>();
  GameObject* machine = &MakeSprite("GlazeMachine", &root->transform(), {0, 8, 0})->gameObject();
  glaze->_glazeMachine = machine;
  // The shadow is a sibling of the machine, not a child, so it doesn't follow by itself. It starts
  // offset by 0.2 to the right and 0.2 down: machine at y 8, shadow at 7.8.
  glaze->_glazeMachineShadow = &MakeSprite("GlazeMachineShadow", &root->transform(), {0.2f, 7.8f, 0.1f}, 0.4f)->gameObject();
  // As a child of the machine, the emitter moves with it; it stays quiet until something starts
  // it.
  auto* particles = MakeObject("GlazeParticles", &machine->transform(), {0, -1, -0.1f})->AddComponent<engine::ParticleSystem>();
  particles->playOnAwake = false;
  glaze->_glazeMachineParticles = particles;
  return root;
}

GameObject* Pallet(Transform* parent) {
  GameObject* root = MakeObject("Pallet", parent, {0, -0.6f, -0.5f});
  auto* pallet = root->AddComponent<factory::FactoryPallet>();
  GameObject* base = &MakeSprite("Pallet", &root->transform())->gameObject();
  pallet->_pallet = base;
  pallet->_palletCase = &MakeSprite("PalletCase", &base->transform(), {0, 0.3f, -0.1f})->gameObject();
  // The cover and its shadow hang on the root, not on the base, so the base can move without them.
  // They wait high above it, at y 9 and 8.8.
  pallet->_cover = &MakeSprite("Cover", &root->transform(), {0, 9, -0.3f})->gameObject();
  pallet->_coverShadow = &MakeSprite("CoverShadow", &root->transform(), {0, 8.8f, -0.2f}, 0.4f)->gameObject();
  // These two shadows start visible and are the ones to hide, while the one below starts
  // transparent and is the one to show, so the two sets can be swapped by fading.
  pallet->_shadowsToHide = {&MakeSprite("Shadow1", &base->transform(), {-0.8f, -0.4f, 0.1f}, 0.4f)->gameObject(),
                            &MakeSprite("Shadow2", &base->transform(), {0.8f, -0.4f, 0.1f}, 0.4f)->gameObject()};
  pallet->_shadowsToShow = MakeSprite("ShadowsToShow", &base->transform(), {0, -0.5f, 0.1f}, 0);
  return root;
}

GameObject* Box(Transform* parent) {
  GameObject* root = MakeObject("Box", parent, {0, 0, -0.8f});
  auto* box = root->AddComponent<factory::FactoryBox>();
  // Two components share the root and some of the parts: the ribbon and the pattern are given to
  // both, so a change made through one is seen by the other.
  auto* controller = root->AddComponent<factory::CakeboxController>();
  GameObject* boxCase = MakeObject("BoxCase", &root->transform(), {0, 9, 0});
  box->_boxCase = boxCase;
  box->_boxCaseSprite = MakeSprite("BoxCaseSprite", &boxCase->transform());
  box->_boxCaseShadow = MakeSprite("BoxCaseShadow", &boxCase->transform(), {0.2f, -0.2f, 0.1f}, 0.4f);
  // Within the case a smaller z is nearer the camera: pattern -0.05, added layer -0.06, ribbon
  // -0.1, its light -0.11 and the box top -0.2. Keep this order when moving a piece, or one will
  // cover another.
  kit::Sprite* pattern = MakeSprite("Pattern", &boxCase->transform(), {0, 0, -0.05f});
  pattern->collection = kBoxCollection;
  // Starts transparent because only patterns 5 to 7 have an added layer. In the box collection ids
  // 0 to 6 are the seven patterns and 7 to 9 the added layers, so pattern 5 is id 4 and its layer
  // id 7.
  kit::Sprite* patternAdd = MakeSprite("PatternAdd", &boxCase->transform(), {0, 0, -0.06f}, 0);
  patternAdd->collection = kBoxCollection;
  box->_patternSprite = pattern;
  box->_patternAddSprite = patternAdd;
  box->_boxRibbon = MakeSprite("Ribbon", &boxCase->transform(), {0, 0, -0.1f}, 0);
  box->_boxRibbonLight = MakeSprite("RibbonLight", &boxCase->transform(), {0, 0.1f, -0.11f}, 0);
  controller->_boxTop = &MakeSprite("BoxTop", &boxCase->transform(), {0, 0.8f, -0.2f})->gameObject();
  // The bottom hangs on the root while the top belongs to the case, so the case can come down from
  // y 9 onto a bottom that stays in place.
  controller->_boxBottom = &MakeSprite("BoxBottom", &root->transform(), {0, -0.9f, 0.1f})->gameObject();
  controller->_cake = MakeObject("Cake", &root->transform(), {0, 0, -0.05f});
  controller->_ribbon = box->_boxRibbon;
  controller->_pattern = pattern;
  return root;
}

void Register(const std::string& toolId, engine::GameObject* (*build)(Transform*)) {
  // The path comes from the phase behaviour's own function, so the path format is kept in one
  // place.
  engine::Templates::Register(factory::FactoryGamePhaseBehavior::ToolPath(toolId), engine::Template{toolId, build});
}

}  // namespace

void RegisterFactoryTools() {
  // The id is both the template's name and the input to its path, so renaming one here changes the
  // path the tool is found at.
  Register("Furnace", Furnace);
  Register("PusherForm", PusherForm);
  Register("Injector", Injector);
  Register("Glaze", Glaze);
  Register("Pallet", Pallet);
  Register("Box", Box);
}

}  // namespace content

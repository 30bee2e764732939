/*
 * Creates the strew phase and fills a panel that is already in the scene with one draggable jar
 * for each strew id. A jar takes its sprites from the strew table, where each number is a place in
 * the strews collection. If the panel or its slide is missing, the phase still exists but gets no
 * jars.
 */
#include <string>

#include "content/FactoryLastPhases.h"
#include "content/FactoryPhaseObjects.h"
#include "content/FactoryTemplates.h"
#include "factory/AppCommonData.h"
#include "factory/EnumNames.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePhaseStrew.h"
#include "factory/FactoryPanelPartStrew.h"
#include "factory/FactoryStrewsDictionary.h"
#include "kit/DragItem.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "media/ParticleSystem.h"
#include "physics/Collider.h"

namespace content {

namespace {

using engine::GameObject;

/// A jar shows every sprite its strew can put on a cake.
void MakeJar(GameObject& slide, factory::FactoryStrewsId id, float x) {
  GameObject* root = MakeObject(std::string(kFactoryStrewJarPrefix) + std::string(factory::EnumName(id)), &slide.transform(),
                                {x, 0, 0});
  // The collider, shadow and lock belong to the root, while the jar's picture, strews and
  // particles belong to the bank, so the bank can move without them.
  root->AddComponent<engine::BoxCollider>()->SetSize({1.4f, 2, 1});
  root->AddComponent<kit::UIItem>();
  root->AddComponent<kit::DragItem>();
  kit::Sprite* shadow = MakeSprite("Shadow", &root->transform(), {0.08f, -0.08f, 0.1f}, 0.4f);
  // Setting the colour replaces its alpha as well, so 0.4 is repeated here.
  shadow->color = engine::Color(0, 0, 0, 0.4f);
  GameObject* bank = MakeObject("Bank", &root->transform());
  MakeSprite("Jar", &bank->transform());
  // An id without a table row still gives a working jar, only with no strew sprites on it.
  if (const factory::FactoryStrewData* row = factory::AppCommonData::StrewDictionary().GetStrew(static_cast<int>(id))) {
    // Sprites are placed 0.3 apart from the left: three ids land at -0.3, 0 and 0.3, and a fourth
    // would land at 0.6.
    float sx = -0.3f;
    for (int spriteId : row->SpriteIds()) {
      kit::Sprite* strew = MakeSprite(kFactoryStrewSpriteName, &bank->transform(), {sx, -0.2f, -0.05f});
      strew->collection = kStrewsCollection;
      strew->spriteId = spriteId;
      sx += 0.3f;
    }
  }
  auto* particles = MakeObject("Particles", &bank->transform(), {0, 1, -0.1f})->AddComponent<engine::ParticleSystem>();
  particles->playOnAwake = false;
  kit::Sprite* lock = MakeSprite("Lock", &root->transform(), {0.4f, -0.6f, -0.1f});
  lock->gameObject().SetActive(false);
  auto* jar = root->AddComponent<factory::FactoryPanelPartStrew>();
  jar->_strewId = id;
  jar->_shadow = shadow;
  jar->_bank = bank;
  jar->_particleSystem = particles;
  jar->_lockObject = &lock->gameObject();
}

}  // namespace

void AddStrewPhase(factory::FactoryGameConroller& controller) {
  auto* phase = MakePhaseObject<factory::FactoryGamePhaseStrew>(controller, "StrewPhase", factory::FactoryGamePhase::strew);
  phase->_strewBankWp = MakeObject("StrewBankWp", nullptr, {0, 1.6f, 0});
  auto* panel = FindComponent<factory::FactoryGamePanel>(kFactoryStrewsPanelName);
  GameObject* slide = panel ? panel->_panel.get() : nullptr;
  if (!slide) return;
  // The last id, `all`, gets a jar too. Jars stand 2 apart, so id 0 is at x -5 and id 3 at x 1;
  // with colliders 1.4 wide, 0.6 stays free between them.
  for (int i = 0; i <= static_cast<int>(factory::FactoryStrewsId::all); ++i)
    MakeJar(*slide, static_cast<factory::FactoryStrewsId>(i), -5 + 2 * static_cast<float>(i));
}

}  // namespace content

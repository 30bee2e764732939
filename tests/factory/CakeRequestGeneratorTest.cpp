/*
 * Checks how a generator dresses a random cake with a form, dough, filling, glaze and strews taken
 * from the shared tables. OpenShelf builds a scene with a row of generators and steps it once,
 * after which form and dough can be read. Filling and glaze reach their colours later, so the test
 * that reads them advances the world first. Two free helpers turn a finished colour or object name
 * back into its table id.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/FactoryTemplates.h"
#include "engine/GameObject.h"
#include "factory/AppCommonData.h"
#include "factory/CakeRequestGenerator.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryCakeGlaze.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryFormsDictionary.h"
#include "kit/Sprite.h"
#include "support/WorldFixture.h"

namespace {

using factory::AppCommonData;
using factory::CakeRequestGenerator;
using factory::FactoryCakeForm;

// The baked-dough colour ids (0 to 7) whose colour this is; -1 for none.
int BakedColorId(engine::Color c) {
  // The comparison is exact, so a colour still on its way between two others normally gives -1.
  // Each id from 0 to 7 must exist in set 2, since the result is dereferenced unchecked.
  for (int id = 0; id <= 7; ++id)
    if (AppCommonData::ColorsDictionary().GetColor(2, id)->Color() == c) return id;
  return -1;
}

// The start of a name alone could also fit a longer description, so the length must match too: a
// description of three letters needs a name of ten. Returns -1 when no row fits.
int FormIdOf(const engine::GameObject& copy) {
  for (const auto& row : AppCommonData::FormsDictionary().Rows())
    if (copy.name.rfind(row.Description(), 0) == 0 && copy.name.size() == row.Description().size() + 7) return row.Id();
  return -1;
}

// A display shelf of generators, drawn from the world's seeded random source.
class CakeRequestGeneratorTest : public testing_support::WorldFixture {
 protected:
  std::vector<CakeRequestGenerator*> OpenShelf(int count, float scale) {
    content::RegisterFactoryTemplates();
    std::vector<CakeRequestGenerator*> shelf;
    world->BuildProjectContainer([](di::Container&) {});
    // The callback captures locals by reference, so the scene has to be built before this function
    // returns. LoadScene and the Step below see to that.
    world->RegisterScene("Shelf", [&](engine::SceneBuilder&) {
      for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("DisplayCake" + std::to_string(i));
        go->transform().SetLocalPosition({3.0f * static_cast<float>(i), 0, 0});
        auto* generator = go->AddComponent<CakeRequestGenerator>();
        // Set before the scene's first step, so the generator finds its scale when it dresses the
        // cake.
        generator->_scale = scale;
        shelf.push_back(generator);
      }
    });
    world->LoadScene("Shelf");
    Step();
    return shelf;
  }
};

TEST_F(CakeRequestGeneratorTest, EveryDrawStaysWithinTheWholeTablesAndTheFormSitsOnLayerTenAtTheScale) {
  // Forty cakes make it very unlikely that the draws yield three or fewer forms or colours, which
  // the checks at the end would reject.
  auto shelf = OpenShelf(40, 0.5f);
  Advance(1.1);
  std::set<int> forms, doughs, strewSprites;
  for (CakeRequestGenerator* g : shelf) {
    ASSERT_EQ(g->transform().childCount(), 1);
    engine::GameObject& copy = g->transform().GetChild(0)->gameObject();
    FactoryCakeForm* form = g->DoughForm();
    ASSERT_EQ(form, copy.GetComponent<FactoryCakeForm>());
    for (kit::Sprite* s : copy.GetComponentsInChildren<kit::Sprite>(true)) EXPECT_EQ(s->gameObject().layer, 10);
    EXPECT_EQ(copy.layer, 10);
    EXPECT_EQ(copy.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    // The scale applies to x and y only; z stays 1.
    EXPECT_EQ(copy.transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1}));

    const int formId = FormIdOf(copy);
    EXPECT_GE(formId, 1) << copy.name << ": never the plain dough";
    EXPECT_LE(formId, 7);
    forms.insert(formId);

    ASSERT_NE(g->DoughColor(), nullptr);
    EXPECT_EQ(g->DoughColor()->ColorSet(), 2);
    EXPECT_LE(g->DoughColor()->ColorId(), 7);
    doughs.insert(g->DoughColor()->ColorId());
    EXPECT_EQ(form->_coloredSprites[0]->color, g->DoughColor()->Color()) << "the dough takes its colour at once";

    EXPECT_GE(BakedColorId(form->_filling->color), 0) << "the filling is a baked colour after 1 s";
    EXPECT_EQ(form->Inject()->alpha(), 0);
    for (auto& glaze : form->Glazes()) EXPECT_GE(BakedColorId(glaze._coloredSprites[0]->color), 0);

    for (auto& strew : form->_strews) {
      EXPECT_EQ(strew->alpha(), 1) << "a strew other than none shows at once";
      strewSprites.insert(strew->spriteId);
    }
    EXPECT_EQ(g->CurrentTask(), nullptr);
  }
  EXPECT_GT(forms.size(), 3u) << "draws vary";
  EXPECT_GT(doughs.size(), 3u);
  // Collects the sprites of strews 0 to 5. A strew has several sprites, so each one seen is
  // checked for membership, not for a given id.
  std::set<int> allowed;
  for (int id = 0; id <= 5; ++id)
    for (int sprite : AppCommonData::StrewDictionary().GetStrew(id)->SpriteIds()) allowed.insert(sprite);
  for (int sprite : strewSprites) EXPECT_TRUE(allowed.contains(sprite)) << sprite;
}

TEST_F(CakeRequestGeneratorTest, TheSameSeedDressesTheSameCakes) {
  // Returns strings and not pointers, because the generators of the first shelf do not outlive the
  // restart.
  auto names = [this] {
    std::vector<std::string> out;
    for (CakeRequestGenerator* g : OpenShelf(6, 1))
      out.push_back(g->transform().GetChild(0)->gameObject().name + " " + std::to_string(g->DoughColor()->ColorId()));
    return out;
  };
  auto first = names();
  // Starts the world afresh, so the second shelf draws from the beginning of the same random
  // sequence.
  Restart();
  EXPECT_EQ(names(), first);
}

TEST_F(CakeRequestGeneratorTest, ChangingTheColourRecoloursTheDoughOverTheTime) {
  auto shelf = OpenShelf(1, 1);
  shelf[0]->ChangeColor(factory::FactoryColorsSet::dough, 3, 0.5f);
  // Just past the 0.5 s of the change, so the colour has to match its target exactly.
  Advance(0.6);
  EXPECT_EQ(shelf[0]->DoughForm()->_coloredSprites[0]->color, AppCommonData::ColorsDictionary().GetColor(0, 3)->Color());
}

}  // namespace

// The end of a run over the real popup stack: the counters, the advert before the tablet, a
// tablet kept waiting by an open popup, the box kept for the delivery; and the unlock popup.
#include <string>
#include <vector>

#include "LaterPhasesFixture.h"
#include "content/PopupContent.h"
#include "content/UnlockContentPopup.h"
#include "core/CakeCount.h"
#include "core/LevelChanger.h"
#include "engine/Prefs.h"
#include "engine/Template.h"
#include "factory/CakeboxController.h"
#include "factory/ColorsId.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryGamePhasePallete.h"
#include "factory/FormsId.h"
#include "factory/PopupUnlockContent.h"
#include "factory/StrewsId.h"
#include "ui/PopupManager.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGameConroller;
using factory::FactoryGamePhase;
using ui::PopupId;

class EndOfRunTest : public LaterPhasesFixture {
 protected:
  void SetUp() override {
    content::RegisterPopupContent();
    content::RegisterUnlockContentPopup();
    // The tablet itself is the delivery's; a plain window stands in for it.
    engine::Templates::Register("Popups/PopupZindlesTablet", *engine::Templates::Find(content::kGenericWindowPopupPath));
    LaterPhasesFixture::SetUp();
    // An empty scene is enough to leave the factory and see what survives the change.
    world->RegisterScene("Runner", [](engine::SceneBuilder&) {});
  }
  // The real popup manager is bound here, so the tests see actual stacking, waiting and closing.
  void BindPopups(di::Container& c) override {
    c.Bind<core::LevelChanger>().AsSingle();
    c.Bind<ui::PopupManager>().FromComponentInNewPrefabResource(content::kPopupsCameraPath).AsSingle().NonLazy();
  }
  ui::PopupManager& Popups() { return world->projectContainer().Resolve<ui::PopupManager>(); }

  /// A run of the pallet phase alone, up to its next-step button.
  void LoadPallet() {
    // The order also holds a dough form step, and the wait below lasts until the pallet phase is
    // the current one and is working. The phase pointer is null while another phase is current. A
    // failed wait ends this helper but not the test that called it.
    LoadOrder({std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, 7),
               std::make_shared<factory::BaseStepData>(FactoryGamePhase::pallet)},
              {FactoryGamePhase::doughForm});
    ASSERT_TRUE(world->AdvanceUntil(
        [this] {
          auto* p = Controller().GetCurrentPhaseAs<factory::FactoryGamePhasePallete>();
          return p && p->IsWorking();
        },
        20));
  }
  // This needs LoadPallet first, since the controller, its pallet phase and the box are
  // dereferenced unchecked.
  factory::FactoryBox& Box() { return *Controller()._palletePhase->Box(); }
  // Ids in the order of showing, filled only where a test subscribes to OnPopupShow.
  std::vector<PopupId> shown;
};

TEST_F(EndOfRunTest, TheRunCountsOnceOpensTheTabletAndKeepsTheBoxASecondLater) {
  // The counters start from different values, so 4 to 5 and 1 to 2 show that each is raised by one
  // from its own value.
  engine::PlayerPrefs::SetInt(FactoryGameConroller::CompleteGamesCounterPrefs, 4);
  engine::PlayerPrefs::SetInt(FactoryGameConroller::CompleteGamesCounter2Prefs, 1);
  LoadPallet();
  // The address is taken while the pallet phase is at hand, and is used again after the factory
  // scene has gone.
  engine::GameObject* box = &Box().gameObject();
  PressNext();
  ASSERT_TRUE(world->AdvanceUntil([this] { return Popups().LastPopupId() == PopupId::ZindlesTablet; }, 3));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FactoryGameConroller::CompleteGamesCounterPrefs, 0), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FactoryGameConroller::CompleteGamesCounter2Prefs, 0), 2);
  EXPECT_EQ(box->layer, 0);
  EXPECT_FLOAT_EQ(box->transform().position().z, -140);
  EXPECT_EQ(factory::CakeboxController::CakeBoxController(), nullptr);
  // The checks at 0.9 s and 1.1 s after the tablet appears enclose the one-second delay.
  Advance(0.9);
  EXPECT_EQ(factory::CakeboxController::CakeBoxController(), nullptr) << "not before a second";
  Advance(0.2);
  ASSERT_EQ(factory::CakeboxController::CakeBoxController(), box->GetComponent<factory::CakeboxController>());
  // Having no parent, the box does not hang on an object of the scene that is about to be left.
  EXPECT_EQ(box->transform().parent(), nullptr);
  // The cake is found before the scene changes, so the checks afterwards concern this same object
  // and not a new one of that name.
  engine::GameObject* cake = engine::GameObject::Find(content::kFactoryCakeRootName);
  world->LoadScene("Runner");
  Step(2);
  ASSERT_NE(factory::CakeboxController::CakeBoxController(), nullptr) << "the box outlives the factory";
  EXPECT_TRUE(cake->alive());
  EXPECT_EQ(cake->transform().parent(), &box->transform()) << "with the cake in it";
}

TEST_F(EndOfRunTest, WithAdsPriorityTheInterstitialIsAskedForBeforeTheTablet) {
  // The type is set before the run is loaded, so it holds for the whole run.
  monetization.type = plexa::MonetizationType::AdsPriority;
  size_t showsAtTablet = 0;
  engine::Connection c = Popups().OnPopupShow().Subscribe([&](PopupId id) {
    // The number of adverts is noted at the moment the tablet shows. Counting after the wait would
    // also accept an advert that came behind the tablet.
    if (id == PopupId::ZindlesTablet) showsAtTablet = provider.Shows().size();
  });
  LoadPallet();
  // The baseline is taken after loading, so adverts shown earlier do not count towards the one
  // expected.
  const size_t before = provider.Shows().size();
  PressNext();
  ASSERT_TRUE(world->AdvanceUntil([this] { return Popups().LastPopupId() == PopupId::ZindlesTablet; }, 3));
  EXPECT_EQ(showsAtTablet, before + 1);
  EXPECT_EQ(provider.Shows().back(), std::make_pair(ads::AdType::Interstitial, std::string()));
}

TEST_F(EndOfRunTest, APopupOpenAtTheEndKeepsTheTabletWaitingUntilTheStackEmpties) {
  LoadPallet();
  engine::Connection c = Popups().OnPopupShow().Subscribe([this](PopupId id) { shown.push_back(id); });
  engine::GameObject* box = &Box().gameObject();
  PressNext();
  // Opened while the pallet drops the cake into the box.
  Popups().ShowPopup(PopupId::PopupUnlockContent, {}, {});
  // The other tests allow the tablet 3 s to appear, so its absence after the same time comes from
  // the open popup.
  Advance(3);
  EXPECT_EQ(Popups().LastPopupId(), PopupId::PopupUnlockContent) << "the tablet waits";
  // The box stays on layer 10 while the tablet waits and is on layer 0 once the tablet shows.
  EXPECT_EQ(box->layer, 10);

  Popups().ClosePopup();
  ASSERT_TRUE(world->AdvanceUntil([this] { return Popups().LastPopupId() == PopupId::ZindlesTablet; }, 2));
  EXPECT_EQ(box->layer, 0);
  Popups().ClosePopup();
  // A second passes so that a reopening set off by the tablet's own close would have time to
  // happen.
  Advance(1);
  EXPECT_FALSE(Popups().IsAnyPopupsOpened()) << "the tablet's own close does not reopen it";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), PopupId::ZindlesTablet), 1);
}

TEST_F(EndOfRunTest, TheUnlockPopupShowsTheFirstKindOpeningAtTheCountAfterItsVoice) {
  struct Case {
    int count;
    std::string display;  // empty: nothing opens, nothing placed
  };
  LoadPallet();
  // Each count opens something of another kind: 2 a colour, 3 a form, 1 a strew, and 13 nothing at
  // all. One loaded run serves all four cases.
  for (const Case& k : {Case{2, "Color_orange"}, Case{3, "Form_Helmet"}, Case{1, "Strew_caramel"}, Case{13, ""}}) {
    SCOPED_TRACE(k.count);
    // The count is stored before the popup opens, because the popup chooses its item by it.
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, k.count);
    // Starting from true makes the check below fail if the voice is never played, not just if it
    // comes too late.
    bool placedAtVoice = true;
    sounds->onVoice = [&](const std::string& key) {
      if (key != factory::PopupUnlockContent::GiftVoice) return;
      // The popup is already on top of the stack when its voice starts, so it can be asked then
      // whether the item is placed.
      auto* popup = Popups().Popups().back();
      placedAtVoice = static_cast<factory::PopupUnlockContent*>(popup)->Shown() != nullptr;
    };
    Popups().ShowPopup(PopupId::PopupUnlockContent, {}, {});
    Step();
    // The cast gives null for a popup of another class, and the assertion stops the test before it
    // is used.
    auto* popup = dynamic_cast<factory::PopupUnlockContent*>(Popups().Popups().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(placedAtVoice) << "the voice comes before the item";
    if (k.display.empty()) {
      EXPECT_EQ(popup->Shown(), nullptr);
    } else {
      ASSERT_NE(popup->Shown(), nullptr);
      EXPECT_EQ(popup->Shown()->name, k.display);
      EXPECT_TRUE(popup->Shown()->activeInHierarchy());
      EXPECT_EQ(popup->Shown()->transform().parent()->gameObject().name, content::kUnlockedPlaceName);
    }
    Popups().ClosePopup();
    Advance(1);
    // The callback holds a reference to this round's placedAtVoice, so it is removed before that
    // variable goes out of scope.
    sounds->onVoice = {};
  }
}

}  // namespace
}  // namespace factory_run_tests

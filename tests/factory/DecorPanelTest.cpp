/*
 * Fills the decor panel from an order and checks which pieces its slots offer, both when it is
 * shown and after a piece is used up. LoadDecor stores the order and a cake count of 0 before the
 * scene loads, and ShowPanel then brings the pieces in. The tests compare three things that must
 * agree: the pieces in the slots, the panel's list of active decor, and the pool the pieces are
 * drawn from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "content/FactoryDecorPanel.h"
#include "core/CakeCount.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "factory/DecorStepData.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryGamePanelController.h"
#include "factory/FactoryGamePanelDecor.h"
#include "factory/FactoryGamePanelDecorFragment.h"
#include "factory/FactoryPanelPartDecor.h"
#include "physics/Collider.h"

namespace factory_run_tests {
namespace {

using factory::FactoryDecorsId;
using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;
using factory::FactoryPanelPartDecor;

// The ids are zero-based, so {2, 1} orders decor3 and then decor2. They go into decor steps alone;
// a step of another phase carries just its phase.
std::shared_ptr<const factory::TaskData> DecorOrder(std::vector<int> decorIds,
                                                    std::vector<FactoryGamePhase> phases = {FactoryGamePhase::decor}) {
  factory::TaskData::StepList steps;
  for (auto p : phases)
    if (p == FactoryGamePhase::decor)
      steps.push_back(std::make_shared<factory::DecorStepData>(p, decorIds));
    else
      steps.push_back(std::make_shared<factory::BaseStepData>(p));
  return std::make_shared<factory::TaskData>(std::move(steps), factory::TaskType::ads, -1);
}

// With no deliveries yet, decor1 to decor4 are open and the rest locked.
const std::set<FactoryDecorsId> kOpenAtStart{FactoryDecorsId::decor1, FactoryDecorsId::decor2, FactoryDecorsId::decor3,
                                             FactoryDecorsId::decor4};

class DecorPanelTest : public RunSceneFixture {
 protected:
  // An empty phaseObjects still gives an order with one decor step, but Load receives the empty
  // list as it is. The count and the order must be stored before Load.
  void LoadDecor(const std::vector<int>& decorIds, const std::vector<FactoryGamePhase>& phaseObjects = {},
                 std::function<void(engine::SceneBuilder&)> extra = {}) {
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 0);
    std::vector<FactoryGamePhase> order = phaseObjects.empty() ? std::vector{FactoryGamePhase::decor} : phaseObjects;
    factory::StaticData::Current().CurrentTaskData = DecorOrder(decorIds, order);
    Load(phaseObjects, [extra](engine::SceneBuilder& b) {
      b.AddInstaller([](di::Container& c) {
        c.Bind<factory::DecorsConfigHolder>().FromResource(factory::DecorsConfigHolder::ResourcePath);
      });
      if (extra) extra(b);
    });
  }

  // The panel is looked up by name on each call, so the helpers stay valid after a test loads the
  // scene again. A scene must be loaded, as the result is dereferenced unchecked.
  factory::FactoryGamePanelDecor& Panel() {
    return *engine::GameObject::Find(content::kFactoryDecorPanelName)->GetComponent<factory::FactoryGamePanelDecor>();
  }
  factory::FactoryGamePanelController& Panels() { return *factory::FactoryGamePanelController::Instance(); }
  // An index past the last slot throws instead of reading outside the list.
  factory::FactoryGamePanelDecorFragment& Slot(size_t i) { return *Panel()._panelFragments.at(i); }

  /// The ids the slots show, left to right.
  std::vector<FactoryDecorsId> SlotIds() {
    // An empty slot adds none rather than being skipped, so an index in the result is also the
    // slot's index.
    std::vector<FactoryDecorsId> ids;
    for (auto& f : Panel()._panelFragments) {
      FactoryPanelPartDecor* piece = f->Decor();
      ids.push_back(piece ? piece->DecorId() : FactoryDecorsId::none);
    }
    return ids;
  }
  std::vector<FactoryDecorsId> ActiveIds() {
    std::vector<FactoryDecorsId> ids;
    for (const auto& d : Panel().ActiveDecor()) ids.push_back(d.DecorId());
    return ids;
  }
  int Heard(const std::string& line) { return static_cast<int>(std::count(sounds->heard.begin(), sounds->heard.end(), line)); }

  /// Shows the panel and waits until its slide is over.
  void ShowPanel() {
    Panels().Show(FactoryGamePhase::decor);
    Advance(0.6);
  }

  /// Drags the slot's piece onto the cake; returns the piece.
  engine::Ref<FactoryPanelPartDecor> DropOnCake(size_t slot) {
    engine::Ref<FactoryPanelPartDecor> piece = Slot(slot).Decor();
    EXPECT_TRUE(piece);
    if (piece) {
      // The drop point takes x and y from the cake but keeps the piece's own z, so the drag stays
      // in the piece's plane.
      engine::Vector3 at = factory::FactoryCake::Instance()->transform().position();
      EXPECT_TRUE(engine::Drag(*world, piece->gameObject(), {at.x, at.y, piece->transform().position().z}));
    }
    Step();
    return piece;
  }

  static engine::Transform& Cake() { return factory::FactoryCake::Instance()->transform(); }
};

TEST_F(DecorPanelTest, SlotsOfferTheOrderedPiecesFirstThenOpenPiecesAtRandom) {
  LoadDecor({2, 1});
  std::set<FactoryDecorsId> drawn;
  // Twenty shows give 40 random slots, enough that a working draw will hardly ever repeat one
  // piece throughout.
  for (int show = 0; show < 20; ++show) {
    ShowPanel();
    std::vector<FactoryDecorsId> ids = SlotIds();
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], FactoryDecorsId::decor3);
    EXPECT_EQ(ids[1], FactoryDecorsId::decor2);
    for (size_t i = 2; i < 4; ++i) {
      EXPECT_TRUE(kOpenAtStart.count(ids[i])) << "slot " << i << " offers a locked piece";
      drawn.insert(ids[i]);
    }
    EXPECT_EQ(ActiveIds(), ids);
  }
  EXPECT_GT(drawn.size(), 1u) << "the random slots always drew the same piece";
}

TEST_F(DecorPanelTest, AnOrderedPieceThatIsLockedOrMissingGivesItsSlotToAnOpenPiece) {
  // An empty optional stands for "some open piece, whichever was drawn".
  constexpr std::optional<FactoryDecorsId> anyOpen;
  struct Case {
    const char* what;
    std::vector<int> order;
    std::optional<FactoryDecorsId> droppedFromPool;
    std::vector<std::optional<FactoryDecorsId>> firstSlots;
  };
  // Ids 12 and 10 are decor13 and decor11, both locked at count 0. A locked piece keeps its place
  // in the order, so {12, 0} leaves slot 0 to chance and puts decor1 in slot 1. A piece absent
  // from the pool takes no place, so decor2 moves up to slot 0.
  const std::vector<Case> cases = {
      {"a locked ordered piece is not offered", {12}, {}, {anyOpen}},
      {"locked then open", {12, 0}, {}, {anyOpen, FactoryDecorsId::decor1}},
      {"open then locked", {0, 10}, {}, {FactoryDecorsId::decor1, anyOpen}},
      {"a piece the pool lacks leaves its slot to the next one", {2, 1}, FactoryDecorsId::decor3, {FactoryDecorsId::decor2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadDecor(c.order);
    // The pool is changed after loading and before the panel is shown, so the slots are filled
    // from the shortened pool.
    if (c.droppedFromPool)
      std::erase_if(Panel()._decorData, [&](const auto& d) { return d.DecorId() == *c.droppedFromPool; });
    ShowPanel();

    std::vector<FactoryDecorsId> ids = SlotIds();
    ASSERT_EQ(ids.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      // Slots beyond the listed ones are checked like anyOpen: for {12} all four slots need only
      // hold open pieces.
      if (i < c.firstSlots.size() && c.firstSlots[i])
        EXPECT_EQ(ids[i], *c.firstSlots[i]) << "slot " << i;
      else
        EXPECT_TRUE(kOpenAtStart.count(ids[i])) << "slot " << i << " offers a locked piece";
      engine::GameObject* lock = Slot(i).Decor()->_lockObject.get();
      ASSERT_NE(lock, nullptr);
      EXPECT_FALSE(lock->activeSelf()) << "slot " << i << " shows a lock";
    }
    EXPECT_EQ(ActiveIds(), ids);
  }
}

TEST_F(DecorPanelTest, APieceTappedInItsSlotVanishesAndTheSlotRefillsWithoutGrowingThePool) {
  LoadDecor({0});
  ShowPanel();
  // This is a copy, so later changes to the panel's pool show up in the comparison below.
  const std::vector<factory::FactoryGamePanelDecorData> pool = Panel()._decorData;
  ASSERT_EQ(pool.size(), 13u);

  // Slot 0 comes up twice, so a slot that was already refilled is emptied once more.
  for (size_t slot : {0u, 2u, 0u, 3u, 1u}) {
    // The Ref turns false once its piece is destroyed, which lets the test check the piece after
    // the tap.
    engine::Ref<FactoryPanelPartDecor> tapped = Slot(slot).Decor();
    ASSERT_TRUE(tapped);
    // The baseline is taken anew for each tap: one whoosh belongs to the tap and a second to the
    // refill.
    const int whooshes = Heard("sfx s_comWhoosh");
    ASSERT_TRUE(engine::Tap(*world, tapped->gameObject()));
    EXPECT_FALSE(tapped) << "a piece that missed the cake is destroyed";
    EXPECT_EQ(Heard("sfx s_comWhoosh"), whooshes + 1);

    Advance(0.55);
    ASSERT_NE(Slot(slot).Decor(), nullptr) << "slot " << slot << " was not refilled";
    EXPECT_TRUE(kOpenAtStart.count(Slot(slot).Decor()->DecorId()));
    // The new piece is present after the first 0.55 s, but the slot's final height is checked only
    // after 1.1 s in all.
    Advance(0.55);
    EXPECT_FLOAT_EQ(Slot(slot).transform().localPosition().y, factory::FactoryGamePanelDecor::SlotInY);
    EXPECT_EQ(Heard("sfx s_comWhoosh"), whooshes + 2);

    EXPECT_EQ(Panel()._decorData, pool) << "the pool keeps each piece once";
    std::vector<FactoryDecorsId> activeIds = ActiveIds(), shown = SlotIds();
    // Refilling may change the order of the active list, so order is ignored here, while a
    // multiset still counts a piece shown in two slots twice.
    std::multiset<FactoryDecorsId> active(activeIds.begin(), activeIds.end());
    EXPECT_EQ(active, std::multiset<FactoryDecorsId>(shown.begin(), shown.end()));
  }
}

}  // namespace
}  // namespace factory_run_tests

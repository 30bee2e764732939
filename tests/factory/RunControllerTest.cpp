/*
 * Drives whole runs of the factory game controller with scripted phases and checks what it
 * announces, skips and records. The task's order decides the sequence, and the phase objects in
 * the scene decide which steps can be played. Subscribers must be connected before Load, because
 * the run starts, and with no objects also ends, inside it. The end of a run raises the counters,
 * asks for a popup and may ask for an interstitial.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunSceneFixture.h"
#include "engine/Prefs.h"
#include "factory/FactoryGameConroller.h"
#include "kit/Sprite.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGameConroller;
using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;

class RunControllerTest : public RunSceneFixture {};

TEST_F(RunControllerTest, FourteenPhasesRunInOrderEachAnnouncedBeforeThePreviousReportsExited) {
  struct Announce {
    FactoryGamePhase phase;
    FactoryGamePhaseState newState;
    FactoryGamePhaseState previousState;
  };
  std::vector<Announce> announced;
  int starts = 0, ends = 0;
  engine::Connections c;
  c += FactoryGameConroller::OnStartGame().Subscribe([&] { ++starts; });
  c += FactoryGameConroller::OnEndGame().Subscribe([&] { ++ends; });
  // The phase value serves as an index into `phases`, which works because AllPhases creates the
  // objects in order from 0 to 13.
  c += FactoryGameConroller::OnChangeGamePhase().Subscribe([&](FactoryGamePhase p) {
    auto i = static_cast<size_t>(p);
    announced.push_back({p, phases[i]->State(), i > 0 ? phases[i - 1]->State() : FactoryGamePhaseState::None});
  });

  Load(AllPhases());
  ASSERT_EQ(starts, 1);
  for (size_t i = 0; i < phases.size(); ++i) {
    ASSERT_TRUE(world->AdvanceUntil([&] { return Controller().CurrentPhase() == phases[i]; }, 2)) << "phase " << i;
    PressNext();
  }
  // Gives the last phase time for its 0.2 s exit, after which the run ends.
  Advance(1);

  ASSERT_EQ(announced.size(), 14u);
  for (size_t i = 0; i < announced.size(); ++i) {
    EXPECT_EQ(announced[i].phase, static_cast<FactoryGamePhase>(i));
    EXPECT_EQ(announced[i].newState, FactoryGamePhaseState::Entering);
    if (i > 0) {
      // The handover happens during the old phase's exit: the new one is already Entering while
      // its predecessor has not yet reached Exited.
      EXPECT_EQ(announced[i].previousState, FactoryGamePhaseState::Exiting) << "phase " << i;
    }
  }
  for (auto* p : phases) EXPECT_EQ(p->State(), FactoryGamePhaseState::Exited);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETE_GAMES_COUNTER"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETE_GAMES_COUNTER_2"), 1);
  EXPECT_EQ(popups->asked, std::vector<ui::PopupId>{ui::PopupId::ZindlesTablet});
  EXPECT_EQ(sounds->heard.front(), "music bg_music_1");
}

TEST_F(RunControllerTest, WithoutPhaseObjectsTheRunEndsAtOnce) {
  int changes = 0, ends = 0;
  engine::Connections c;
  c += FactoryGameConroller::OnChangeGamePhase().Subscribe([&](FactoryGamePhase) { ++changes; });
  c += FactoryGameConroller::OnEndGame().Subscribe([&] { ++ends; });

  // The order still holds all fourteen steps, but Load removes the scene's own phases and adds
  // none, so each step is skipped.
  Load({});

  EXPECT_EQ(changes, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(popups->asked, std::vector<ui::PopupId>{ui::PopupId::ZindlesTablet});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("COMPLETE_GAMES_COUNTER"), 1);
}

TEST_F(RunControllerTest, StepsWithoutAPhaseObjectAreSkippedAndUnusedObjectsSwitchedOff) {
  factory::StaticData::Current().CurrentTaskData =
      OrderOf({FactoryGamePhase::doughColor, FactoryGamePhase::photo, FactoryGamePhase::glaze});
  std::vector<FactoryGamePhase> seen;
  auto c = FactoryGameConroller::OnChangeGamePhase().Subscribe([&](FactoryGamePhase p) { seen.push_back(p); });

  // The objects are listed in a different order from the task on purpose: the run must follow the
  // task. Photo has a step but no object and is passed over; strew, at phases[1], has an object
  // but no step and is switched off.
  Load({FactoryGamePhase::glaze, FactoryGamePhase::strew, FactoryGamePhase::doughColor});
  EXPECT_FALSE(phases[1]->gameObject().activeSelf());
  // Two presses finish the run, one for doughColor and one for glaze.
  PressNext();
  PressNext();
  Advance(1);

  EXPECT_EQ(seen, (std::vector<FactoryGamePhase>{FactoryGamePhase::doughColor, FactoryGamePhase::glaze}));
  EXPECT_EQ(phases[1]->State(), FactoryGamePhaseState::None);
  EXPECT_EQ(popups->asked.size(), 1u);
}

TEST_F(RunControllerTest, AnInterstitialIsAskedForAtTheEndOnlyWithAdsPriority) {
  struct Case {
    plexa::MonetizationType type;
    size_t interstitials;
  };
  for (Case k : {Case{plexa::MonetizationType::AdsPriority, 1}, Case{plexa::MonetizationType::Unknown, 0},
                 Case{plexa::MonetizationType::CustomPriority1, 0}}) {
    SCOPED_TRACE(static_cast<int>(k.type));
    TearDown();
    SetUp();
    monetization.type = k.type;
    const size_t before = provider.Shows().size();
    // With no phase objects the run ends during the load, so a request made at the end is already
    // recorded when Load returns.
    Load({});
    auto shows = provider.Shows();
    ASSERT_EQ(shows.size() - before, k.interstitials);
    if (k.interstitials) {
      EXPECT_EQ(shows.back(), std::make_pair(ads::AdType::Interstitial, std::string()));
    }
    EXPECT_EQ(popups->asked.size(), 1u);
  }
}

}  // namespace
}  // namespace factory_run_tests

/*
 * Presses the next-step button in a running scene and checks who receives the click, what the
 * guide says and when the button can be pressed. A click goes to the current phase, and the
 * guide's line goes with it only if a phase was there to take it. The last line spoken is kept in
 * the prefs, so tests set that entry to fix the starting point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "engine/Prefs.h"
#include "factory/FactoryGoToNextPhaseButton.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;

class NextStepButtonTest : public RunSceneFixture {};

TEST_F(NextStepButtonTest, AClickReachesTheCurrentPhaseAlsoWhileItIsEntering) {
  factory::StaticData::Current().CurrentTaskData = OrderOf({FactoryGamePhase::strew, FactoryGamePhase::decor});
  Load({FactoryGamePhase::strew, FactoryGamePhase::decor}, [this](engine::SceneBuilder&) {
    // Three seconds of entering hold the phase in that state during the first press, and the phase
    // does not show the button itself, so the test decides when it appears.
    phases[0]->enterTime = 3;
    phases[0]->showsNextButton = false;
  });
  ASSERT_EQ(phases[0]->State(), FactoryGamePhaseState::Entering);
  NextButton().Show(0);  // up early, as a phase with an optional choice shows it

  PressNext();
  EXPECT_EQ(phases[0]->goToNextCalls, 1);
  EXPECT_TRUE(phases[0]->IsExited());
  EXPECT_EQ(phases[1]->goToNextCalls, 0);

  // The count of the first phase stays at 1: a phase that has been left no longer hears the
  // button.
  PressNext();
  EXPECT_EQ(phases[0]->goToNextCalls, 1);
  EXPECT_EQ(phases[1]->goToNextCalls, 1);
}

TEST_F(NextStepButtonTest, AClickWithNoPhaseSubscribedSaysNothing) {
  Load({});
  // Stored beforehand so that a line picked without a listener would show up as a changed entry.
  engine::PlayerPrefs::SetString("TobbinNextStepLast", "sound.tobbin.nextStep2");
  NextButton().Show(0);
  PressNext();
  EXPECT_EQ(sounds->Voices(), std::vector<std::string>{"all_ura"}) << "only the run end's cheer";
  EXPECT_EQ(engine::PlayerPrefs::GetString("TobbinNextStepLast"), "sound.tobbin.nextStep2");
}

TEST_F(NextStepButtonTest, TheGuideNeverSaysTheSameLineTwiceInARow) {
  factory::StaticData::Current().CurrentTaskData = OrderOf({FactoryGamePhase::glaze});
  engine::PlayerPrefs::SetString("TobbinNextStepLast", "sound.tobbin.nextStep3");
  Load({FactoryGamePhase::glaze});
  // The phase stays current after a press, so all 30 presses reach the same phase.
  phases[0]->keepOnNext = true;
  // Drops what was heard during the load, leaving exactly one voice per press to count.
  sounds->heard.clear();

  for (int i = 0; i < 30; ++i) PressNext();

  std::vector<std::string> lines = sounds->Voices();
  ASSERT_EQ(lines.size(), 30u);
  std::string previous = "sound.tobbin.nextStep3";
  // Seven entries let line numbers 1 to 6 serve as indexes; entry 0 stays unused.
  std::vector<bool> said(7, false);
  for (const auto& line : lines) {
    ASSERT_EQ(line.rfind("sound.tobbin.nextStep", 0), 0u);
    // The shared prefix is 21 characters long, so the rest is the line's number.
    int n = std::stoi(line.substr(21));
    ASSERT_TRUE(n >= 1 && n <= 6) << line;
    EXPECT_NE(line, previous);
    said[static_cast<size_t>(n)] = true;
    previous = line;
  }
  EXPECT_EQ(std::count(said.begin() + 1, said.end(), true), 6);
  EXPECT_EQ(engine::PlayerPrefs::GetString("TobbinNextStepLast"), lines.back());
}

TEST_F(NextStepButtonTest, ItIsPressableHalfASecondAfterItsDelayAndASecondShowBlocksPressesBriefly) {
  Load({});
  NextButton().Show(1);
  // Delay 1 plus half a second of moving in makes 1.5 s; the checks at 1.4 and 1.55 bracket it.
  Advance(1.4);
  EXPECT_FALSE(NextButton().IsReady());
  Advance(0.15);
  EXPECT_TRUE(NextButton().IsReady());
  EXPECT_FLOAT_EQ(NextButton().transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(NextButton()._shadow->alpha(), 1);

  // The button is already up, so the delay of 1 is not waited out again: it is blocked at 0.45 s
  // and free at 0.55 s.
  NextButton().Show(1);
  EXPECT_FALSE(NextButton().IsReady());
  Advance(0.45);
  EXPECT_FALSE(NextButton().IsReady());
  Advance(0.1);
  EXPECT_TRUE(NextButton().IsReady());

  NextButton().Hide();
  // Presses are blocked as soon as Hide is called, while the move to height 10 and the fading of
  // the shadow take time.
  EXPECT_FALSE(NextButton().IsReady());
  Advance(0.6);
  EXPECT_FLOAT_EQ(NextButton().transform().localPosition().y, 10);
  EXPECT_FLOAT_EQ(NextButton()._shadow->alpha(), 0);
}

}  // namespace
}  // namespace factory_run_tests

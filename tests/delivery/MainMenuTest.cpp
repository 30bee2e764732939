/*
 * Runs the main menu inside the app fixture and checks which popup it opens next, when its voice
 * hint plays, and how the end of a cycle is counted and shown. Tests set progress through static
 * data, preferences and the client rows, then load the scene or close a popup, advance time and
 * read the popup stack, the audio log and the fakes. Progress has to be in place before the event
 * that runs the chain, which is either the scene's start or a popup's close.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdvertismentBannerController.h"
#include "audio/AudioSource.h"
#include "content/CycleEndContent.h"
#include "content/MainMenuScene.h"
#include "delivery/IdNames.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/MainMenuController.h"
#include "delivery/PopupGameEndStars.h"
#include "engine/Prefs.h"
#include "engine/Template.h"
#include "factory/FactoryGameConroller.h"
#include "delivery/DeliveryFixture.h"
#include "delivery/MenuTestDoubles.h"

namespace delivery_tests {
namespace {

using factory::StaticData;
using ui::PopupId;

// Counts every logged play whose clip name contains the key since the log was last cleared, so
// within a test the figure adds up: a second hint makes it 2, not 1.
size_t Plays(const std::string& key) {
  size_t n = 0;
  for (const auto& p : engine::AudioLog::Plays())
    if (p.clip.find(key) != std::string::npos) ++n;
  return n;
}

class MainMenuTest : public DeliveryFixture {
 protected:
  // Runs in the middle of DeliveryFixture::SetUp; the two fakes are members and so already exist
  // by then.
  void BindMore(di::Container& c) override {
    c.Bind<core::IRateRequest>().FromInstance(&rate);
    c.Bind<core::IBigIconOffer>().FromInstance(&bigIcon);
  }
  void SetUp() override {
    DeliveryFixture::SetUp();
    RegisterPopupStandIns();
    world->RegisterScene("Empty", [](engine::SceneBuilder&) {});
  }
  // Marks the first rows as completed and clears the others, so it also undoes an earlier call:
  // Serve(2) gives two completed and three open, Serve(0) none completed.
  void Serve(int clients) {
    int i = 0;
    for (auto& row : Clients().ClientsConfigs()) row.SetCompleted(i++ < clients);
  }
  int Served() {
    int n = 0;
    for (auto& row : Clients().ClientsConfigs()) n += row.Completed() ? 1 : 0;
    return n;
  }
  /// The popup on top once things have settled; none when the stack is empty.
  PopupId Top() { return Popups().IsAnyPopupsOpened() ? Popups().LastPopupId() : PopupId::none; }
  void Close() {
    Popups().ClosePopup();
    // Long enough for a popup that the close leads to, so that Top sees the next one.
    Advance(0.6);
  }

  FakeRate rate;
  FakeBigIcon bigIcon;
};

// One row of the chain table: the progress before the pass, the event that runs it, and the two
// results. deliveredAfter tells whether the pass used up the delivery flag.
struct ChainCase {
  const char* name;
  bool delivered;  // a delivery just ended
  int cakes;       // "CakeCount": 1 opens a colour, 19 opens nothing
  bool rateDue;
  int served;      // clients served of five
  PopupId closed;  // the popup whose close runs the pass; none: the scene's start
  PopupId opens;
  bool deliveredAfter;
};

TEST_F(MainMenuTest, EachPassOfTheChainOpensAtMostOnePopup) {
  // The order of precedence shows in the rows. In the first, an unlock, a rating and the end of
  // the cycle are all due, yet the unlock alone opens and clears the flag. With 19 cakes nothing
  // unlocks, so the rating comes up and the flag stays set. Closing the settings or the tablet
  // runs no pass, even with all of it due.
  const ChainCase cases[] = {
      {"unlock first", true, 1, true, 5, PopupId::none, PopupId::PopupUnlockContent, false},
      {"nothing unlocked: rate", true, 19, true, 2, PopupId::none, PopupId::PopupRate, true},
      {"some served: tablet again", false, 1, false, 2, PopupId::none, PopupId::PeopleTablet, false},
      {"none served: quiet", true, 19, false, 0, PopupId::none, PopupId::none, true},
      {"all served: end of cycle", false, 19, false, 5, PopupId::none, PopupId::PopupEndGame, false},
      {"after unlock: tablet", false, 19, false, 3, PopupId::PopupUnlockContent, PopupId::PeopleTablet, false},
      {"after rate: end of cycle", false, 19, false, 5, PopupId::PopupRate, PopupId::PopupEndGame, false},
      {"settings closed: quiet", true, 1, true, 5, PopupId::Settings, PopupId::none, true},
      {"tablet closed: quiet", true, 1, true, 5, PopupId::PeopleTablet, PopupId::none, true},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept as a function because the moment differs: before the scene loads when its start runs
    // the pass, or just before the close when a popup does.
    auto apply = [&] {
      StaticData::Current().SmallCycleCompleted = c.delivered;
      engine::PlayerPrefs::SetInt("CakeCount", c.cakes);
      rate.available = c.rateDue;
      Serve(c.served);
    };
    if (c.closed == PopupId::none) {
      apply();
      Load("MainMenu");
    } else {
      // The menu first starts with nothing due, so its own pass stays quiet and the popup under
      // test is the only one open. A CakeCount left from an earlier case does no harm, as an
      // unlock also needs the delivery flag.
      StaticData::Current().SmallCycleCompleted = false;
      rate.available = false;
      Serve(0);
      Load("MainMenu");
      Open(c.closed);
      apply();
      Close();
    }
    Advance(0.6);
    EXPECT_EQ(Top(), c.opens);
    EXPECT_EQ(StaticData::Current().SmallCycleCompleted, c.deliveredAfter);
    Load("Empty");
    // Empties the popup stack for the next case. The bound of 4 ends the loop even if each close
    // brings up another popup.
    for (int i = 0; i < 4 && Popups().IsAnyPopupsOpened(); ++i) Close();
  }
}

TEST_F(MainMenuTest, ARateWindowThatCannotBeMadeLeavesTheChainToTheEndOfCycle) {
  // Copied by value, because registering under the same path below replaces the template.
  const engine::Template standIn = *engine::Templates::Find("Popups/PopupRate");
  // Builds a bare object with no component on it, so no rating popup can come of it. The pass must
  // then move on to its next choice, which with five clients served is the end of the cycle.
  engine::Templates::Register("Popups/PopupRate", engine::Template{"PopupRate", [](engine::Transform* parent) {
                                                                     return engine::GameObject::Create("PopupRate", parent);
                                                                   }});
  rate.available = true;
  Serve(5);
  Load("MainMenu");
  Advance(0.6);
  EXPECT_EQ(Top(), PopupId::PopupEndGame);
  // Put back for tests that follow, since RegisterPopupStandIns leaves a path alone once it has a
  // template.
  engine::Templates::Register("Popups/PopupRate", standIn);
}

TEST_F(MainMenuTest, TheGreetingComesOnceOverTwoVisitsAndFewRunsAskNoIcon) {
  // One run short of the 3 that bring up the big icon; the next test sets exactly 3.
  engine::PlayerPrefs::SetInt(factory::FactoryGameConroller::CompleteGamesCounterPrefs, 2);
  StaticData::Current().SmallCycleCompleted = true;
  engine::PlayerPrefs::SetInt("CakeCount", 1);
  Load("MainMenu");
  Advance(0.6);
  ASSERT_EQ(Top(), PopupId::PopupUnlockContent);
  // Closing the unlock popup is the moment at which the icon would be offered, so the empty call
  // list below means something.
  Close();
  Load("City");
  // The second visit in one run of the app: the greeting count must still be 1 afterwards.
  Load("MainMenu");
  Advance(1);
  EXPECT_EQ(Plays("v_cityWelcome"), 1u);
  EXPECT_TRUE(Resolve<ads::AdvertismentBannerController>().RotationEnabled()) << "the banner started";
  EXPECT_TRUE(bigIcon.calls.empty()) << "fewer than 3 factory runs";
}

TEST_F(MainMenuTest, AfterAnUnlockWithThreeRunsTheBigIconIsOffered) {
  engine::PlayerPrefs::SetInt(factory::FactoryGameConroller::CompleteGamesCounterPrefs, 3);
  StaticData::Current().SmallCycleCompleted = true;
  engine::PlayerPrefs::SetInt("CakeCount", 1);
  Load("MainMenu");
  Advance(0.6);
  Close();
  // Comparing the whole list checks the order too: the icon is made available before it is asked
  // to show, and each happens once.
  EXPECT_EQ(bigIcon.calls, (std::vector<std::string>{"SetAvailable(true)", "TryToShow"}));
}

TEST_F(MainMenuTest, TheHintComesAtSixSecondsWaitsUnderAPopupAndIsCutWhenOneShows) {
  Load("MainMenu");
  // Load has already run two frames, so this stops just short of six seconds and the 0.4 s after
  // it crosses the mark.
  Advance(5.8);
  EXPECT_EQ(Plays("v_t_tapOnButtonPlay"), 0u);
  Advance(0.4);
  ASSERT_EQ(Plays("v_t_tapOnButtonPlay"), 1u);
  Popups().ShowPopup(PopupId::Settings);
  Step(2);
  EXPECT_FALSE(Resolve<ui::SoundManager>().IsPlayed(delivery::MainMenuController::TutorVoice)) << "cut off";
  // A hint falling due under a popup tries again each second.
  delivery::MainMenuController::Instance()->TutorVoicePlay();
  // Spans several of the one-second retries, all of which must stay silent while the settings are
  // open.
  Advance(3);
  EXPECT_EQ(Plays("v_t_tapOnButtonPlay"), 1u);
  Close();  // closing the settings schedules nothing of its own
  // Just over one retry interval, so the waiting hint finds no popup and plays, taking the count
  // from 1 to 2.
  Advance(1.1);
  EXPECT_EQ(Plays("v_t_tapOnButtonPlay"), 2u);
}

TEST_F(MainMenuTest, ClosingTheSettingsOrTheTabletSchedulesNoHint) {
  for (PopupId closed : {PopupId::Settings, PopupId::PeopleTablet}) {
    // The play count adds up over the log, so each round needs an empty one.
    engine::AudioLog::Clear();
    Load("MainMenu");
    Advance(1);
    Open(closed);
    Close();
    // Twice the six-second delay. The popup opened about a second in, so this also shows that the
    // hint scheduled at the start was dropped.
    Advance(12);
    EXPECT_EQ(Plays("v_t_tapOnButtonPlay"), 0u) << ui::PopupIdName(closed);
    Load("Empty");
  }
}

TEST_F(MainMenuTest, ServingTheLastClientClearsTheCycleBeforeTheEndPopupAndTheNextTabletShowsNewOrders) {
  // Four of five served makes the menu open the tablet by itself, and by then Tolly has an order
  // to compare with later.
  Serve(4);
  Load("MainMenu");
  Advance(1);
  ASSERT_EQ(Top(), PopupId::PeopleTablet);
  const auto oldOrder = StaticData::Current().TasksOnThisCycle.at(core::ClientsId::Tolly);
  ASSERT_NE(oldOrder, nullptr);
  Close();
  Serve(5);
  Load("MainMenu");
  // Checked this early to show that the rows and orders are cleared by the time the end popup is
  // up, not when it closes.
  Advance(0.2);
  ASSERT_EQ(Top(), PopupId::PopupEndGame);
  EXPECT_EQ(Served(), 0);
  for (const auto& [client, task] : StaticData::Current().TasksOnThisCycle) EXPECT_EQ(task, nullptr) << delivery::IdName(client);
  Advance(3);
  Close();
  EXPECT_EQ(Top(), PopupId::none) << "after the end of the cycle the menu waits for the player";
  TapOn(content::kMainMenuPlayButtonName);
  Advance(0.6);
  ASSERT_EQ(Top(), PopupId::PeopleTablet);
  const auto newOrder = StaticData::Current().TasksOnThisCycle.at(core::ClientsId::Tolly);
  EXPECT_NE(newOrder, nullptr);
  EXPECT_NE(newOrder, oldOrder);
}

class EndGamePopupTest : public MainMenuTest {
 protected:
  // No client is served, so the menu opens nothing by itself and the popup can be shown by hand.
  // The villain's id is set first because the popup picks the face from it.
  void OpenEndGame() {
    Load("MainMenu");
    StaticData::Current().GnashlingId = core::GnashlingsId::blue;
    Popups().ShowPopup(PopupId::PopupEndGame, {}, std::function<void()>([this] { ++closeActions; }));
    opened = world->time().time;
  }
  double opened = 0;
  int closeActions = 0;
};

TEST_F(EndGamePopupTest, CountsOnceAtOnceVoiceAtOneSecondContinueAtTwoAndAHalf) {
  engine::Log::SetTracing(true);
  OpenEndGame();
  // A single frame is enough: the count is stored when the popup shows, not when its window has
  // grown.
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BIG_CYCLE_COUNT", 0), 1);
  EXPECT_TRUE(engine::Log::Contains("cycle", "end 1"));
  engine::GameObject* button = Find(content::kEndGameContinueName);
  ASSERT_NE(button, nullptr);
  // With the frame above this stays under one second; the next 0.1 s passes it and the voice
  // starts.
  Advance(0.95);
  EXPECT_EQ(Plays("v_allCakesDelivered"), 0u);
  Advance(0.1);
  EXPECT_EQ(Plays("v_allCakesDelivered"), 1u);
  Advance(1.4);  // 2.45 s
  // Still exactly 0, as the button starts to grow at 2.5 s; by 2.85 s it has reached full size.
  EXPECT_EQ(button->transform().localScale().x, 0);
  Advance(0.4);  // 2.85 s
  EXPECT_NEAR(button->transform().localScale().x, 1, 1e-4);
  // The icons: happy, marked, the villains with the face last delivered to.
  engine::GameObject* villain = Find("EndGameIconGnashlings");
  ASSERT_NE(villain, nullptr);
  EXPECT_TRUE(Find("EndGameIconNessa")->transform().Find("Happy")->gameObject().activeSelf());
  EXPECT_FALSE(Find("EndGameIconNessa")->transform().Find("Sad")->gameObject().activeSelf());
  EXPECT_TRUE(Find("EndGameIconNessa")->transform().Find("CompleteIcon")->gameObject().activeSelf());
  EXPECT_TRUE(villain->transform().Find("Faceblue")->gameObject().activeSelf());
  EXPECT_FALSE(villain->transform().Find("Facered")->gameObject().activeSelf());
  // Shown again after a popup above it closed: not counted twice.
  Popups().ShowPopup(PopupId::Settings);
  Advance(0.6);
  Close();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BIG_CYCLE_COUNT", 0), 1);
  EXPECT_EQ(closeActions, 0) << "hidden beneath another popup, it stays";
  Advance(3);  // shown again: the window and the button grow back
  TapOn(content::kEndGameContinueName);
  Advance(0.6);
  EXPECT_EQ(closeActions, 1);
}

TEST_F(EndGamePopupTest, ClosedBeforeTheWindowGrewStillCounts) {
  // Starting from 4 shows that the stored count is raised by one to 5 and not simply set.
  engine::PlayerPrefs::SetInt("BIG_CYCLE_COUNT", 4);
  OpenEndGame();
  Step();
  Close();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BIG_CYCLE_COUNT", 0), 5);
  EXPECT_FALSE(Popups().IsAnyPopupsOpened());
}

TEST_F(MainMenuTest, FiveStarsOnThreeRevealThreeAFifthOfASecondApart) {
  Load("MainMenu");
  engine::GameObject* go = engine::GameObject::Create("Stars");
  auto* stars = go->AddComponent<delivery::PopupGameEndStars>();
  stars->_showtime = 0;
  for (int i = 0; i < 3; ++i) {
    auto* s = engine::GameObject::Create("Star", &go->transform())->AddComponent<kit::Sprite>();
    // Hidden by both scale and alpha, so the final checks prove that each star has grown and faded
    // in.
    s->transform().SetLocalScale({0, 0, 0});
    s->SetAlpha(0);
    stars->_stars.emplace_back(s);
  }
  // Asks for more stars than there are; the surplus must be ignored without reaching past the
  // list.
  stars->ShowStars(5);
  Advance(1.75);
  EXPECT_FLOAT_EQ(stars->_showtime, 0.2f);
  EXPECT_GT(stars->_stars[0]->transform().localScale().x, 0);
  EXPECT_EQ(stars->_stars[1]->transform().localScale().x, 0) << "the next follows 0.1 s later";
  Advance(1);
  for (auto& s : stars->_stars) {
    EXPECT_NEAR(s->transform().localScale().x, 1, 1e-4);
    EXPECT_NEAR(s->alpha(), 1, 1e-4);
  }
}

}  // namespace
}  // namespace delivery_tests

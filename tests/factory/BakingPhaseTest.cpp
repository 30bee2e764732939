// The baking phase in the factory scene: the furnace rides in, a tap starts the bake, and the
// phase leaves after the baking time or a speed-up paid for with an advert.
#include <algorithm>
#include <set>
#include <string>

#include "RunSceneFixture.h"
#include "engine/Time.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsId.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryFurnace.h"
#include "factory/FactoryGamePhaseBaking.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"

namespace {

using factory::FactoryGamePhase;
using factory_run_tests::OrderOf;

// Plays the baking step through engine taps and simulated time. SetUp leaves an order with baking
// as its one step, and each test then sets the build, adverts or connection before LoadAndArm,
// which loads the scene and waits until the furnace can be tapped. TapFurnace stamps tappedAt, and
// SecondsToExit measures from that stamp, so the tap has to come first. The two parameterised
// fixtures below run the same helpers over a table of builds and a table of available adverts.
class BakingPhaseTest : public factory_run_tests::RunSceneFixture {
 protected:
  void SetUp() override {
    RunSceneFixture::SetUp();
    factory::StaticData::Current().CurrentTaskData = OrderOf({FactoryGamePhase::baking});
    keepScenePhases = true;
  }

  void LoadAndArm() {
    Load({});
    // The cake comes out of the earlier phases red.
    factory::FactoryCake::Instance()->ChangeColor(static_cast<int>(factory::FactoryColorsSet::dough),
                                                  static_cast<int>(factory::FactoryColorsId::red), 0);
    // The enabled collider is the sign that the furnace takes taps. The 20 s are only an upper
    // limit, so the length of the ride is not fixed here.
    ASSERT_TRUE(world->AdvanceUntil([this] { return Furnace().Collider()->enabled(); }, 20));
    armedAt = engine::Time::time();
    // It stops around the cake.
    EXPECT_NEAR(Furnace().Furnace()->transform().position().x, 0, 0.2);
  }

  factory::FactoryGamePhaseBaking& Phase() {
    return *engine::GameObject::Find("BakingPhase")->GetComponent<factory::FactoryGamePhaseBaking>();
  }
  // Dereferences the phase's furnace, as Label and SpeedUpScale do through it. The phase holds
  // null once it has exited, so a check for that must ask Phase().Furnace() instead.
  factory::FactoryFurnace& Furnace() { return *Phase().Furnace(); }
  std::string Label() { return Furnace().TimerLbl()->text; }
  float SpeedUpScale() { return Furnace().SpeedUpButton()->transform().localScale().x; }

  /// The player touches the furnace body (the factory input's ray).
  void TapFurnace() {
    // A failed ASSERT returns from this helper only, and tappedAt then keeps its former value.
    ASSERT_TRUE(engine::Tap(*world, *Furnace().Furnace()));
    tappedAt = engine::Time::time();
  }
  void TapSpeedUp() { ASSERT_TRUE(engine::Tap(*world, *Furnace().SpeedUpButton())); }

  /// Seconds from the furnace tap until the phase exits.
  double SecondsToExit(double maxSeconds = 40) {
    // EXPECT is used because ASSERT needs a function that returns void. On a timeout the elapsed
    // time is still returned.
    EXPECT_TRUE(world->AdvanceUntil([this] { return Phase().IsExited(); }, maxSeconds));
    return engine::Time::time() - tappedAt;
  }

  int Count(const std::string& voice) {
    auto v = sounds->Voices();
    return static_cast<int>(std::count(v.begin(), v.end(), voice));
  }
  bool Offered() {
    return std::count(events->values.begin(), events->values.end(), "Factory-interstitial-show") > 0;
  }

  double armedAt = 0;
  double tappedAt = 0;
};

// The build settings come first, the expected results after them. The seconds are both the label
// before the tap and the time from tap to exit. The offer and the voice are separate because a
// freemium build without adverts plays the voice but offers no speed-up.
struct TimeCase {
  const char* name;
  core::BuildType build;
  bool adsEnabled;
  bool unlockAll;
  int seconds;
  bool offer;
  bool speedUpVoice;
};
// Test names print the case's name, not its bytes.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class BakingTimeTest : public BakingPhaseTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(BakingTimeTest, TheBakingTimeOfferAndVoiceFollowTheBuild) {
  const TimeCase& c = GetParam();
  content.buildType = c.build;
  content.adsEnabled = c.adsEnabled;
  content.unlockAll = c.unlockAll;
  LoadAndArm();
  EXPECT_EQ(Label(), std::to_string(c.seconds));
  TapFurnace();
  Advance(1);
  EXPECT_EQ(Offered(), c.offer);
  // The scale stands for the button being shown: one second after the tap it is either above 0.9
  // or the button was not offered.
  EXPECT_EQ(SpeedUpScale() > 0.9f, c.offer);
  // Either of two voice lines may play, so their counts are added: 1 + 0 and 0 + 1 both pass,
  // while hearing both lines fails.
  EXPECT_EQ(Count("v_factoryFurnaceSpeedup1") + Count("v_factoryFurnaceSpeedup2"), c.speedUpVoice ? 1 : 0);
  // The second already advanced counts too, because the time runs from the tap: the 3 s case has
  // about 2 s left here.
  EXPECT_NEAR(SecondsToExit(), c.seconds, 0.05);
  EXPECT_EQ(Label(), "0");
  const factory::FactoryColorData* color = factory::FactoryCake::Instance()->DoughColor();
  ASSERT_NE(color, nullptr);
  // Baking changes the colour set but keeps the id, so the red given in LoadAndArm must still be
  // red.
  EXPECT_EQ(color->ColorSet(), static_cast<int>(factory::FactoryColorsSet::bakedDough));
  EXPECT_EQ(color->ColorId(), static_cast<int>(factory::FactoryColorsId::red));
  // Without a form the cake keeps its scale all the way.
  EXPECT_EQ(engine::GameObject::Find("CakeRoot")->transform().localScale().x, 1);
  // The furnace rides away and is gone when the run goes on.
  ASSERT_TRUE(world->AdvanceUntil([this] { return Phase().State() == factory::FactoryGamePhaseState::Exited; }, 20));
  // One more step after the exit, so that the furnace's removal has taken effect before the
  // pointer is read.
  Step();
  EXPECT_EQ(Phase().Furnace(), nullptr);
}

// The time follows the adverts: 30 s with them, 3 s without. Opening all content takes away the
// offer and the voice but leaves the 30 s, as the third row shows.
INSTANTIATE_TEST_SUITE_P(
    Builds, BakingTimeTest,
    testing::Values(TimeCase{"FreemiumWithAdverts", core::BuildType::Freemium, true, false, 30, true, true},
                    TimeCase{"FreemiumWithoutAdverts", core::BuildType::Freemium, false, false, 3, false, true},
                    TimeCase{"AllContentOpen", core::BuildType::Freemium, true, true, 30, false, false},
                    TimeCase{"Premium", core::BuildType::Premium, false, true, 3, false, false}),
    [](const testing::TestParamInfo<TimeCase>& p) { return std::string(p.param.name); });

// The shown type is read only when shows is true, so its value in the last row plays no part.
struct SpeedUpCase {
  const char* name;
  std::set<ads::AdType> available;
  bool shows;
  ads::AdType shown;
};
void PrintTo(const SpeedUpCase& c, std::ostream* os) { *os << c.name; }

class BakingSpeedUpTest : public BakingPhaseTest, public testing::WithParamInterface<SpeedUpCase> {};

TEST_P(BakingSpeedUpTest, TheSpeedUpPrefersTheInterstitialAndDoesNothingWithoutAnAdvert) {
  const SpeedUpCase& c = GetParam();
  provider.SetAvailable(c.available);
  LoadAndArm();
  TapFurnace();
  // Five seconds are far from the 30 s of a full bake, so an exit within the next half second can
  // only come from the speed-up.
  Advance(5);
  TapSpeedUp();
  Advance(0.5);
  if (c.shows) {
    ASSERT_EQ(provider.Shows().size(), 1u);
    EXPECT_EQ(provider.Shows()[0], std::make_pair(c.shown, std::string("ShowAds")));
    EXPECT_TRUE(Phase().IsExited());
    EXPECT_EQ(Label(), "0");
    EXPECT_TRUE(*factory::FactoryGameConroller::IntersitialIsShowed);
    EXPECT_LT(SpeedUpScale(), 0.01f);
  } else {
    EXPECT_TRUE(provider.Shows().empty());
    EXPECT_FALSE(Phase().IsExited());
    EXPECT_GT(SpeedUpScale(), 0.9f);
    EXPECT_FALSE(*factory::FactoryGameConroller::IntersitialIsShowed);
    // The button stays and works once an advert has loaded.
    provider.SetAvailable({ads::AdType::Rewarded});
    // The test advances no time of its own after this tap, so the advert and the exit have to
    // follow from the tap itself.
    TapSpeedUp();
    EXPECT_EQ(provider.Shows().size(), 1u);
    EXPECT_TRUE(Phase().IsExited());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, BakingSpeedUpTest,
    testing::Values(SpeedUpCase{"Both", {ads::AdType::Interstitial, ads::AdType::Rewarded}, true, ads::AdType::Interstitial},
                    SpeedUpCase{"RewardedAlone", {ads::AdType::Rewarded}, true, ads::AdType::Rewarded},
                    SpeedUpCase{"Neither", {}, false, ads::AdType::Unknown}),
    [](const testing::TestParamInfo<SpeedUpCase>& p) { return std::string(p.param.name); });

TEST_F(BakingPhaseTest, OfflineTheSpeedUpOnlyShowsTheTransitionDialog) {
  // An interstitial is ready, which leaves the lost connection as the one thing that can stop it.
  provider.SetAvailable({ads::AdType::Interstitial});
  internet.online = false;
  LoadAndArm();
  TapFurnace();
  Advance(1);
  TapSpeedUp();
  EXPECT_EQ(internet.dialogs, std::vector<core::LostInternetMessage>{core::LostInternetMessage::transition});
  EXPECT_TRUE(provider.Shows().empty());
  EXPECT_FALSE(Phase().IsExited());
  // The dialog neither pauses nor restarts the bake: the full 30 s still count from the furnace
  // tap.
  EXPECT_NEAR(SecondsToExit(), 30, 0.05);
}

TEST_F(BakingPhaseTest, ASpeedUpRightAfterTheTapLeavesTheFurnaceOffAndStillBakesTheCake) {
  provider.SetAvailable({ads::AdType::Interstitial});
  LoadAndArm();
  TapFurnace();
  Advance(0.3);
  TapSpeedUp();
  ASSERT_TRUE(Phase().IsExited());
  // Gives any fade begun by the tap 0.3 s earlier time to finish. A late fade-in would leave a
  // sprite visible and fail the checks below.
  Advance(1.5);
  for (const auto& sprite : Furnace().WorkingFurnaceSprites()) EXPECT_EQ(sprite->alpha(), 0);
  EXPECT_EQ(Furnace().AttentionLampSprite()->alpha(), 0);
  EXPECT_EQ(factory::FactoryCake::Instance()->DoughColor()->ColorSet(),
            static_cast<int>(factory::FactoryColorsSet::bakedDough));
}

TEST_F(BakingPhaseTest, TipsComeEveryTenSecondsUntilTheFurnaceIsTapped) {
  LoadAndArm();
  const std::string tip = factory::FactoryGamePhaseBaking::TipVoice;
  // 9.9 s and 10.1 s bracket the first tip, and 20.1 s lies just past the second.
  Advance(9.9);
  EXPECT_EQ(Count(tip), 0);
  Advance(0.2);
  EXPECT_EQ(Count(tip), 1);
  Advance(10);
  EXPECT_EQ(Count(tip), 2);
  // Touches elsewhere leave the furnace waiting.
  engine::TapAt(*world, {10, 10});
  EXPECT_TRUE(Furnace().Collider()->enabled());
  TapFurnace();
  // Thirty seconds would hold three more tips, so a count still at 2 shows that the tap ended
  // them.
  Advance(30);
  EXPECT_EQ(Count(tip), 2);
}

}  // namespace

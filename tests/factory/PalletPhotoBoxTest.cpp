// The pallet, photo and box phases in the factory scene.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LaterPhasesFixture.h"
#include "core/CakeCount.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryColorsDictionary.h"
#include "factory/FactoryColorsSet.h"
#include "factory/FactoryGamePhaseBoxCase.h"
#include "factory/FactoryGamePhaseBoxPattern.h"
#include "factory/FactoryGamePhaseBoxPatternColor.h"
#include "factory/FactoryGamePhaseBoxRibbon.h"
#include "factory/FactoryGamePhasePallete.h"
#include "factory/FactoryGamePhasePhoto.h"
#include "kit/Sprite.h"
#include "media/RgbTexture.h"
#include "sdk/Gallery.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;

StepPtr PlainStep(FactoryGamePhase p) { return std::make_shared<factory::BaseStepData>(p); }

// Every order built here opens with a doughForm step played by a test phase, so the real pallet,
// photo and box phases start from a run already under way.
class PalletPhotoBoxTest : public LaterPhasesFixture {
 protected:
  void SetUp() override {
    LaterPhasesFixture::SetUp();
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 20);  // everything open
  }
  void LoadWith(std::vector<FactoryGamePhase> phases, std::vector<FactoryGamePhase> standIns = {}) {
    std::vector<StepPtr> steps{std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, 7)};
    for (auto p : phases) steps.push_back(PlainStep(p));
    standIns.insert(standIns.begin(), FactoryGamePhase::doughForm);
    LoadOrder(steps, standIns);
  }
  // Looks the box up through the pallet phase's object at each call, so it also serves the later
  // box phases. The scene must be loaded first, as a missing object would be dereferenced as null.
  factory::FactoryBox& Box() { return *engine::GameObject::Find("PalletPhase")->GetComponent<factory::FactoryGamePhasePallete>()->Box(); }
  engine::Color ColorOf(factory::FactoryColorsSet set, int id) {
    return factory::FactoryGameConroller::ColorsDictionary().GetColor(set, static_cast<factory::FactoryColorsId>(id))->Color();
  }
  // Waits up to 2 s for the button's collider, because a panel slides in with its colliders off
  // and an early tap would hit nothing. A failed ASSERT leaves only this helper; the calling test
  // goes on.
  void TapPattern(factory::PatternsId id) {
    engine::GameObject* button =
        engine::GameObject::Find(std::string(content::kFactoryPatternButtonPrefix) + std::string(factory::EnumName(id)));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(world->AdvanceUntil([button] { return button->GetComponent<engine::Collider>()->enabled(); }, 2));
    ASSERT_TRUE(engine::Tap(*world, *button));
  }
};

TEST(PalletTravelWait, IsWhatIsLeftOfTheRideAtFullSpeed) {
  struct Case {
    float x0, x, speed, seconds;
  };
  // The expected waits fit (2x - x0) / speed: the distance already covered is taken off a second
  // time at the far end. From 20, now at 14 with speed 6, that is (28 - 20) / 6 = 8/6 s. A speed
  // of 0 must give 0 instead of a division by zero.
  for (Case c : {Case{20, 15, 1, 10}, Case{20, 14, 6, 8.0f / 6}, Case{16, 16, 6, 16.0f / 6}, Case{20, 14, 0, 0}})
    EXPECT_FLOAT_EQ(factory::FactoryGamePhasePallete::TravelWait(c.x0, c.x, c.speed), c.seconds) << c.x0 << " " << c.x;
}

TEST_F(PalletPhotoBoxTest, ThePalletOffersOneInterstitialOnlyWhenOneIsLoadedAndNoneWasShown) {
  struct Case {
    const char* what;
    bool loaded, shownBefore;
    size_t shows;
  };
  for (const Case& c : {Case{"none loaded", false, false, 0}, Case{"already shown", true, true, 0},
                        Case{"offered", true, false, 1}}) {
    SCOPED_TRACE(c.what);
    // Each case needs a new world, so the fixture is rebuilt by hand. The pairs stay balanced
    // because the framework's own SetUp came before the loop and its TearDown comes after it.
    TearDown();
    SetUp();
    *factory::FactoryGameConroller::IntersitialIsShowed = c.shownBefore;
    if (c.loaded) provider.SetAvailable({ads::AdType::Interstitial});
    LoadWith({FactoryGamePhase::pallet, FactoryGamePhase::boxCase}, {FactoryGamePhase::boxCase});
    // The provider is a fixture member and outlives the rebuilt worlds, so shows are compared as a
    // difference and not as a total.
    const size_t before = provider.Shows().size();
    WaitWorking<factory::FactoryGamePhasePallete>(20);
    EXPECT_EQ(provider.Shows().size() - before, c.shows);
    if (c.shows) {
      EXPECT_EQ(provider.Shows().back(), std::make_pair(ads::AdType::Interstitial, std::string()));
    }
    // The box has stopped: the button slides in a second later.
    Advance(0.95);
    // Height 10 is the button's hidden position. It must still be there 0.95 s after the stop and
    // have left it by 1.05 s, which brackets the one second delay.
    EXPECT_FLOAT_EQ(NextButton().transform().localPosition().y, 10);
    Advance(0.1);
    EXPECT_LT(NextButton().transform().localPosition().y, 10);
    PressNext();
    ASSERT_TRUE(world->AdvanceUntil([this] { return phases[1]->State() != FactoryGamePhaseState::None; }, 3));
    engine::GameObject* cake = engine::GameObject::Find(content::kFactoryCakeRootName);
    EXPECT_EQ(cake->transform().parent(), &Box().Box()) << "the cake is in the box";
    EXPECT_NEAR(cake->transform().localPosition().y, 0, 0.01);
    EXPECT_EQ(engine::GameObject::Find("PalletCase"), nullptr) << "the pallet is gone";
    // Counted again after the exit, since leaving the phase must not bring a second interstitial.
    EXPECT_EQ(provider.Shows().size() - before, c.shows);
  }
}

// Nobody calls TakePhoto here: the phase has to end by itself, without a sound and without showing
// the next-step button.
TEST_F(PalletPhotoBoxTest, InARunThePhotoPassesWithinItsEntryFrameAndASecondSilently) {
  LoadWith({FactoryGamePhase::photo, FactoryGamePhase::boxCase}, {FactoryGamePhase::boxCase});
  ASSERT_TRUE(world->AdvanceUntil([this] { return Controller().GetCurrentPhaseAs<factory::FactoryGamePhasePhoto>(); }, 2));
  auto& photo = Phase<factory::FactoryGamePhasePhoto>();
  const size_t heard = sounds->heard.size();
  Step();
  EXPECT_TRUE(photo.IsExited());
  Advance(0.95);
  // The two checks at 0.95 s and 1.05 s bracket the one second pause before the next phase.
  EXPECT_EQ(phases[1]->State(), FactoryGamePhaseState::None);
  Advance(0.1);
  EXPECT_NE(phases[1]->State(), FactoryGamePhaseState::None);
  EXPECT_EQ(sounds->heard.size(), heard);
  EXPECT_FALSE(NextButton().IsShowed());
}

TEST_F(PalletPhotoBoxTest, APhotoIsSavedToTheGalleryOrSaysWhyNot) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const auto pictures = std::filesystem::temp_directory_path() / ("cf-pictures-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pictures);
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "storage refused" : "stored");
    TearDown();
    SetUp();
    engine::Settings::Get().picturesPath = pictures;
    // The file name is built from the local time, so a zero offset and a fixed clock make it
    // predictable: 05:06:07 becomes "05-06-07".
    engine::Time::SetLocalOffset(std::chrono::minutes(0));
    engine::Time::SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours(5) +
                            std::chrono::minutes(6) + std::chrono::seconds(7));
    sdk::Gallery::SetStorageRefused(refused);
    LoadWith({FactoryGamePhase::photo, FactoryGamePhase::boxCase}, {FactoryGamePhase::boxCase});
    phases[1]->showsNextButton = false;
    ASSERT_TRUE(world->AdvanceUntil([this] { return Controller().GetCurrentPhaseAs<factory::FactoryGamePhasePhoto>(); }, 2));
    auto& photo = Phase<factory::FactoryGamePhasePhoto>();
    photo.TakePhoto();
    photo.TakePhoto();  // one runs already
    Advance(2);
    EXPECT_FALSE(photo.IsTakingPhoto());
    ASSERT_NE(photo.screenshot, nullptr);
    EXPECT_EQ(photo.screenshot->width(), 1920);
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Lines()) lines.push_back(line.text);
    const std::filesystem::path file = pictures / "Screenshot 2026-03-04 05-06-07.png";
    if (refused) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), "Screenshot failed by permissings"), lines.end());
      EXPECT_TRUE(sdk::Gallery::SavedFiles().empty());
      EXPECT_TRUE(NextButton().IsShowed()) << "the player can go on";
    } else {
      EXPECT_NE(std::find(lines.begin(), lines.end(), "Screenshot complete"), lines.end());
      EXPECT_EQ(sdk::Gallery::SavedFiles(), std::vector<std::string>{file.string()});
      std::ifstream in(file, std::ios::binary);
      char signature[8] = {};
      in.read(signature, 8);
      // A PNG file starts with the byte 0x89 and then the letters, so the comparison skips one
      // character and takes three.
      EXPECT_EQ(std::string(signature + 1, 3), "PNG");
      std::filesystem::remove(file);
    }
  }
  // The refusal is static state and the loop ends with it switched on; left so, it would reach the
  // tests that follow.
  sdk::Gallery::SetStorageRefused(false);
  std::filesystem::remove_all(pictures);
}

TEST_F(PalletPhotoBoxTest, TheBoxPhasesTakeEveryNewChoiceAndIgnoreRepeats) {
  using factory::FactoryColorsSet;
  LoadWith({FactoryGamePhase::pallet, FactoryGamePhase::boxCase, FactoryGamePhase::boxPattern,
            FactoryGamePhase::boxPatternColor, FactoryGamePhase::boxRibbon});
  WaitWorking<factory::FactoryGamePhasePallete>(20);
  PressNext();

  auto& boxCase = WaitWorking<factory::FactoryGamePhaseBoxCase>();
  engine::Transform& caseT = Box().BoxCase()->transform();
  TapColor(2);
  TapColor(3);  // while the first shows: ignored
  Advance(0.6);
  EXPECT_EQ(boxCase.CurrentColorId(), 2);
  EXPECT_EQ(Box().BoxCaseSprite()->color, ColorOf(FactoryColorsSet::box, 2));
  EXPECT_NEAR(caseT.localPosition().y, 0, 0.01);
  TapColor(2);  // shown already: nothing moves
  Advance(0.2);
  EXPECT_NEAR(caseT.localPosition().y, 0, 0.01);
  TapColor(3);
  // Changing a visible case takes two moves, up and then down in the new colour. At 0.3 s it must
  // be above 3, and 1.1 s after the tap it must be back at 0.
  Advance(0.3);
  EXPECT_GT(caseT.localPosition().y, 3) << "a new colour lifts the case first";
  Advance(0.8);
  EXPECT_NEAR(caseT.localPosition().y, 0, 0.01);
  EXPECT_EQ(Box().BoxCaseSprite()->color, ColorOf(FactoryColorsSet::box, 3));
  PressNext();

  WaitWorking<factory::FactoryGamePhaseBoxPattern>();
  kit::Sprite& pattern = *Box().PatternSprite();
  kit::Sprite& addLayer = *Box().PatternAddSprite();
  TapPattern(factory::PatternsId::circles);
  Advance(0.3);
  EXPECT_EQ(pattern.spriteName(), "box pattern 1 05");
  // The circles have no added layer, so the second sprite stays transparent; the stars do have one
  // and must bring it to full alpha.
  EXPECT_FLOAT_EQ(addLayer.alpha(), 0);
  TapPattern(factory::PatternsId::stars);
  Advance(0.1);
  EXPECT_LT(pattern.alpha(), 1) << "the circles fade out first";
  Advance(0.4);
  EXPECT_EQ(pattern.spriteName(), "box pattern 5 05");
  EXPECT_EQ(addLayer.spriteName(), "box pattern 5 addlayer 05");
  EXPECT_FLOAT_EQ(addLayer.alpha(), 1);
  TapPattern(factory::PatternsId::stars);
  Advance(0.1);
  // A repeated choice that restarted the change would show here as an alpha below 1, as it did 0.1
  // s after the stars were first tapped.
  EXPECT_FLOAT_EQ(pattern.alpha(), 1) << "the pattern shown is not chosen again";
  TapPattern(factory::PatternsId::circles);
  Advance(0.5);
  EXPECT_EQ(pattern.spriteName(), "box pattern 1 05");
  EXPECT_FLOAT_EQ(addLayer.alpha(), 0);
  PressNext();

  WaitWorking<factory::FactoryGamePhaseBoxPatternColor>();
  TapColor(3);
  Advance(0.3);
  EXPECT_EQ(pattern.color, ColorOf(FactoryColorsSet::boxPattern, 3));
  PressNext();

  WaitWorking<factory::FactoryGamePhaseBoxRibbon>();
  kit::Sprite& ribbon = *Box().BoxRibbon();
  kit::Sprite& light = *Box().BoxRibbonLight();
  // Kept from before the tap, to prove below that choosing a ribbon colour changes the light's
  // alpha but not its tint.
  const engine::Color lightColour = light.color;
  TapColor(2);
  Advance(0.1);
  const engine::Color stripe = ColorOf(FactoryColorsSet::stripe, 2);
  EXPECT_GT(ribbon.alpha(), 0);
  EXPECT_LT(ribbon.alpha(), 1) << "the first ribbon fades in from transparent";
  // Only a colour channel can be compared during the fade, because the alpha still differs from
  // the dictionary's value.
  EXPECT_FLOAT_EQ(ribbon.color.r, stripe.r);
  EXPECT_GT(light.alpha(), 0);
  Advance(0.2);
  EXPECT_FLOAT_EQ(ribbon.alpha(), 1);
  EXPECT_FLOAT_EQ(light.alpha(), 1);
  EXPECT_FLOAT_EQ(light.color.r, lightColour.r) << "the light keeps its own colour";
  PressNext();
  Advance(0.6);
  EXPECT_EQ(engine::GameObject::Find(std::string(content::kFactoryColorsPanelName) + "Slide"), nullptr)
      << "the last phase drops the colour panel";
}

}  // namespace
}  // namespace factory_run_tests

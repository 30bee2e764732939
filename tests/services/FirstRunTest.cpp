/*
 * Plays the app's first run with taps on visible objects, from the logo through the age, consent
 * and terms windows to the city scene. StartApp() builds the container and loads the logo scene,
 * PassLogo() waits the logo out, and each accept button then opens the next window that is needed,
 * or asks for the city after the last one. Stored preferences, the build type and the consent
 * store decide which windows are needed. Preferences survive Restart(), so a test can play a later
 * run after a fresh install. A scene load takes effect on the next frame, which is why a Step()
 * stands before the checks on the city.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/IAskForConsent.h"
#include "ads/WithOutConsent.h"
#include "content/LogoScene.h"
#include "core/COPPA.h"
#include "core/ContentServiceInstaller.h"
#include "core/DebugService.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "kit/Label.h"
#include "kit/SpriteAnimator.h"
#include "media/Animator.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "services/AgeAcceptButton.h"
#include "services/AutoLoader.h"
#include "services/LogoController.h"
#include "services/WindowsTermsOfUse.h"
#include "support/WorldFixture.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/LocalizationInstaller.h"

namespace {

// A consent store that has no answer until the player gives one.
class AskingConsent : public ads::IAskForConsent {
 public:
  engine::Sink<bool> OnConsentAnswer() override { return engine::Sink<bool>(answer_); }
  bool ConsentExists() const override { return exists; }
  bool ConsentResult() const override { return result; }
  void SetConsentResult(bool r) override {
    // Both fields are set before the event is raised, so a listener that asks the store back
    // already sees the new answer.
    exists = true;
    result = r;
    answer_.Raise(r);
  }
  void ClearValues() override { exists = result = false; }
  bool exists = false;
  bool result = false;

 private:
  engine::Event<bool> answer_;
};

class FirstRunTest : public testing_support::WorldFixture {
 protected:
  // Starts the app on the logo scene, as a run of the app does.
  void StartApp(core::BuildType build = core::BuildType::Freemium, AskingConsent* consent = nullptr) {
    world->RegisterScene("Logo", content::BuildLogoScene);
    // An empty scene is enough, since the tests look only at its name.
    world->RegisterScene("City", [](engine::SceneBuilder&) {});
    world->BuildProjectContainer([build, consent](di::Container& c) {
      c.BindInterfacesTo<core::DebugService>().AsSingle();
      c.Bind<core::LevelChanger>().AsSingle();
      c.Bind<core::COPPA>().AsSingle();
      ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
      core::ContentServiceInstaller::InstallBindings(c, build);
      // A store passed in stays the test's own object, so the test can read its fields directly
      // afterwards. Without one, a store that already has its answer is bound and the consent
      // window is skipped.
      if (consent)
        c.Bind<ads::IAskForConsent>().FromInstance(consent).AsSingle();
      else
        c.BindInterfacesTo<ads::WithOutConsent>().AsSingle();
    });
    // The load stays pending until a frame runs, so the Step() below is what brings the logo scene
    // up.
    world->LoadScene("Logo");
    Step();
  }

  // The live, active object of that name (several objects may share a name).
  engine::GameObject* Visible(const std::string& name) const {
    for (auto* go : world->AllObjects())
      if (go->alive() && go->name == name && go->activeInHierarchy()) return go;
    return nullptr;
  }
  bool Shows(const std::string& name) const { return Visible(name) != nullptr; }
  void TapOn(const std::string& name) {
    engine::GameObject* go = Visible(name);
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks in the
    // test still run and may fail as well.
    ASSERT_NE(go, nullptr) << name << " is not on screen";
    ASSERT_TRUE(engine::Tap(*world, *go));
  }
  void TypeAge(const std::vector<int>& digits) {
    for (int d : digits) TapOn("AgeInputButton" + std::to_string(d));
  }
  std::string SceneName() const { return world->activeScene()->name(); }
  // Which first-run window is up now.
  std::string Window() const {
    // The first match wins. If two windows were up at once, the earlier one in this order would be
    // reported.
    if (Shows("Logo")) return "logo";
    if (Shows("AgeWindowRoot")) return "age";
    if (Shows("ConsentWindowRoot")) return "consent";
    if (Shows("TermsWindowRoot")) return "terms";
    return "none";
  }
  // Lets the logo play out.
  void PassLogo() { Advance(2.3); }
  // The trace's lines of the first-run windows, in order.
  static std::vector<std::string> WindowLines() {
    std::vector<std::string> out;
    // With a start position of 0, rfind tests only the beginning of the text, so other lines of
    // the "ui" log are passed over.
    for (const auto& l : engine::Log::Lines("ui"))
      if (l.text.rfind("window ", 0) == 0) out.push_back(l.text);
    return out;
  }
};

TEST_F(FirstRunTest, FreshInstallAsksAgeThenTermsThenOpensTheCity) {
  StartApp();
  EXPECT_EQ(Window(), "logo");
  auto* logo = Visible("Logo");
  ASSERT_NE(logo, nullptr);
  // A short way into the logo, when its animation has been triggered but the logo is still up.
  Advance(0.2);
  EXPECT_EQ(logo->GetComponent<engine::Animator>()->TriggerCount("showLogo"), 1);
  EXPECT_EQ(logo->GetComponentInChildren<kit::SpriteAnimator>()->playedClips(), std::vector<std::string>{"Circle"});

  PassLogo();
  EXPECT_EQ(Window(), "age");
  // The logo is switched off, not destroyed, so the pointer taken earlier can still be used here.
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_EQ(Visible("AgeTitle")->GetComponent<kit::Label>()->text, "How old are you?");

  TypeAge({7});
  TapOn("AgeAcceptButton");
  // The default of -1 tells a missing key from a stored age.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("USER_AGE", -1), 7);
  EXPECT_EQ(Window(), "terms") << "the consent store bound at start already has its answer";
  EXPECT_EQ(SceneName(), "Logo");

  TapOn("TermsAcceptButton");
  // Accepting stores 0 explicitly. The default of -1 would show up here if nothing had been
  // written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::WindowsTermsOfUse::NeedToShowPrefsName, -1), 0);
  Step();
  EXPECT_EQ(SceneName(), "City");
}

TEST_F(FirstRunTest, LaterRunsShowTheLogoOnly) {
  StartApp();
  PassLogo();
  TypeAge({9});
  TapOn("AgeAcceptButton");
  TapOn("TermsAcceptButton");
  Step();
  ASSERT_EQ(SceneName(), "City");

  Restart();
  StartApp();
  EXPECT_EQ(Window(), "logo");
  // Collected on each frame on the way to the city, because a window that flashed up briefly would
  // be gone by the time of a single check at the end.
  bool askedAgain = false;
  world->AdvanceUntil([&] {
    askedAgain = askedAgain || Shows("AgeWindowRoot") || Shows("TermsWindowRoot");
    return SceneName() == "City";
  }, 5.0);
  // AdvanceUntil also returns when its limit of 5.0 runs out, so the scene is checked again here.
  EXPECT_EQ(SceneName(), "City");
  EXPECT_FALSE(askedAgain);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("USER_AGE"), 9);
}

TEST_F(FirstRunTest, PremiumBuildShowsTheLogoOnlyAndStoresNothing) {
  // A store without an answer would bring up the consent window on a Freemium build. Premium must
  // skip it and leave the store unanswered.
  AskingConsent consent;
  StartApp(core::BuildType::Premium, &consent);
  PassLogo();
  Step();
  EXPECT_EQ(SceneName(), "City");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("USER_AGE"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(services::WindowsTermsOfUse::NeedToShowPrefsName));
  EXPECT_FALSE(consent.exists);
}

TEST_F(FirstRunTest, ConsentIsAskedWhenTheStoreHasNoAnswerAndEndsOnlyOnItsAcceptButton) {
  for (bool agree : {true, false}) {
    SCOPED_TRACE(agree ? "agree" : "disagree");
    Restart();
    engine::PlayerPrefs::DeleteAll();  // a fresh install each time
    // WindowLines() below is compared with the whole trace, so the lines of the previous round
    // have to go.
    engine::Log::Clear();
    AskingConsent consent;
    StartApp(core::BuildType::Freemium, &consent);
    PassLogo();
    TypeAge({8});
    TapOn("AgeAcceptButton");
    ASSERT_EQ(Window(), "consent");
    EXPECT_TRUE(Shows("ConsentTitle"));
    // The accept button appears only after yes or no has been tapped.
    EXPECT_FALSE(Shows("ConsentAcceptButton")) << "no way past the question unanswered";

    TapOn(agree ? "ConsentYesButton" : "ConsentNoButton");
    EXPECT_TRUE(consent.exists);
    EXPECT_EQ(consent.result, agree);
    EXPECT_FALSE(Shows("ConsentTitle"));
    EXPECT_EQ(Shows("ConsentAgreePage"), agree);
    EXPECT_EQ(Shows("ConsentDisagreePage"), !agree);
    // Time passes without a tap, to show that the answer page does not close by itself.
    Advance(1.0);
    EXPECT_EQ(Window(), "consent") << "the window waits for its accept button";

    TapOn("ConsentAcceptButton");
    EXPECT_EQ(Window(), "terms");
    TapOn("TermsAcceptButton");
    Step();
    EXPECT_EQ(SceneName(), "City");
    // The trace says which window opened and how each was answered; the logo asks nothing.
    EXPECT_EQ(WindowLines(), (std::vector<std::string>{"window show LogoWindow", "window show AgeWindow",
                                                       "window answer AgeWindow 8", "window show ConsentWindow",
                                                       std::string("window answer ConsentWindow ") + (agree ? "yes" : "no"),
                                                       "window show TermsWindow", "window answer TermsWindow accept"}));
  }
}

TEST_F(FirstRunTest, KeypadKeepsUpToTwoDigitsWithoutALeadingZero) {
  struct Case {
    std::vector<int> digits;
    std::string shown;
    bool canAccept;
  };
  // What each row shows: typing 0 then 7 gives "7", as the digit replaces a lone zero; 1, 2, 3
  // gives "12", as the third digit is ignored; 0, 0 stays "0". A lone zero is a valid age and can
  // be accepted.
  const std::vector<Case> cases = {
      {{}, "", false}, {{0, 7}, "7", true}, {{1, 2, 3}, "12", true}, {{0}, "0", true}, {{0, 0}, "0", true},
  };
  StartApp();
  PassLogo();
  ASSERT_EQ(Window(), "age");
  for (const auto& c : cases) {
    SCOPED_TRACE("shown " + c.shown);
    // The rounds share one keypad, so the value of the last round has to be cleared. Before the
    // first round nothing has been typed and the reset key is disabled, so it is left alone.
    if (Shows("AgeResetButton") && Visible("AgeResetButton")->GetComponent<engine::Collider>()->enabled())
      TapOn("AgeResetButton");
    TypeAge(c.digits);
    EXPECT_EQ(Visible("AgeValue")->GetComponent<kit::Label>()->text, c.shown);
    auto* accept = Visible("AgeAcceptButton");
    EXPECT_EQ(accept->GetComponent<engine::Collider>()->enabled(), c.canAccept);
    EXPECT_EQ(accept->GetComponent<services::AgeAcceptButton>()->_active->activeSelf(), c.canAccept);
    // Reset follows the same rule as accept: both work exactly when a value is shown.
    EXPECT_EQ(Visible("AgeResetButton")->GetComponent<engine::Collider>()->enabled(), c.canAccept);
  }
  // An empty value cannot be accepted: a tap on the grey key does nothing.
  TapOn("AgeResetButton");
  TapOn("AgeAcceptButton");
  EXPECT_EQ(Window(), "age");
  // The refused tap must not have stored an age either.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("USER_AGE"));
}

TEST_F(FirstRunTest, AnAgeOfZeroCountsAsKnown) {
  StartApp();
  PassLogo();
  TypeAge({0});
  TapOn("AgeAcceptButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("USER_AGE", -1), 0);
  TapOn("TermsAcceptButton");
  Step();

  Restart();
  // With both answers stored, the run would go straight to the city. Putting the terms flag back
  // makes a window appear, and that window tells the result: "age" would mean that the stored 0
  // was taken for no answer, "terms" means that it counts.
  engine::PlayerPrefs::SetInt(services::WindowsTermsOfUse::NeedToShowPrefsName, 1);  // terms only
  StartApp();
  PassLogo();
  EXPECT_EQ(Window(), "terms");
}

TEST_F(FirstRunTest, WithNothingLeftToShowTheCityLoadIsAskedInTheFirstFrame) {
  // Replaces the usual logo scene with a controller that has no windows and the loader that waits
  // for it.
  world->RegisterScene("Logo", [](engine::SceneBuilder&) {
    auto* controller = engine::GameObject::Create("FirstRunWindows")->AddComponent<services::LogoController>();
    engine::GameObject::Create("AutoLoader")->AddComponent<services::AutoLoader>()->_logoController = controller;
  });
  world->RegisterScene("City", [](engine::SceneBuilder&) {});
  world->BuildProjectContainer([](di::Container& c) { c.Bind<core::LevelChanger>().AsSingle(); });
  world->LoadScene("Logo");
  Step();
  // The first frame only asks for the load; the second one carries it out. A controller without
  // windows must therefore count as finished at once.
  EXPECT_EQ(world->pendingScene(), "City");
  Step();
  EXPECT_EQ(SceneName(), "City");
}

}  // namespace

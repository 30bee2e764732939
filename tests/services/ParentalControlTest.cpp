/*
 * Checks the gates that stand between a tap and an action meant for parents. ControlTransition()
 * takes the action and a show mode: the gate either runs the action at once, or keeps it, prepares
 * a question and asks the bound mode to show it. Picked numbers then pass or fail the question,
 * and a failure draws a new one. Passing does not run the action by itself; that is left to the
 * view, here the transition button. The forced-on setting is static and shared by the tests, so
 * the fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ContentServiceInstaller.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "services/IParentalControlShowMode.h"
#include "services/MathParentalControl.h"
#include "services/NumericParentalControl.h"
#include "services/NumericParentalControlButton.h"
#include "services/ParentalControlQuestionLabel.h"
#include "services/ParentalControlSettings.h"
#include "services/ParentalControlTransitionButton.h"
#include "services/WithoutParentalControl.h"
#include "support/WorldFixture.h"
#include "ui/ILocalizationController.h"

namespace {

// Digit words are the digits themselves, so a test reads the question as a child's parent would.
class DigitWords : public ui::ILocalizationController {
 public:
  engine::Sink<const std::string&> OnLocalizationChange() override { return engine::Sink<const std::string&>(e_); }
  std::string DefaultLanguageCode() const override { return "en"; }
  std::string CurrentRawLanguageCode() const override { return "en"; }
  std::string CurrentLanguageCode() const override { return "en"; }
  bool IsArabic() const override { return false; }
  std::string GetLanguageCode() const override { return "en"; }
  void LocalizationChange(const std::string&, bool) override {}
  bool HasText(const std::string&) const override { return true; }
  // Keeps the part of the key after its last dot and puts it in angle brackets: "A.B.7" becomes
  // "<7>". For a key without a dot, npos + 1 wraps to 0 and the whole key is used. DigitsOf()
  // relies on this form.
  std::string GetText(const std::string& key) const override { return "<" + key.substr(key.rfind('.') + 1) + ">"; }
  const engine::Template* GetGameObject(const std::string&) const override { return nullptr; }

 private:
  engine::Event<const std::string&> e_;
};

class RecordingMode : public services::IParentalControlShowMode {
 public:
  // Only counts. No window opens, so a test that needs the popup has to create it.
  void Show() override { ++shows; }
  int shows = 0;
};

std::vector<int> DigitsOf(const std::string& question) {
  std::vector<int> out;
  // Takes the character after each '<' as a digit, so "<4>, <7>" gives 4 and 7. Writing i + 2 <
  // size() instead of i < size() - 2 matters for short texts, where the unsigned subtraction would
  // wrap around.
  for (size_t i = 0; i + 2 < question.size(); ++i)
    if (question[i] == '<') out.push_back(question[i + 1] - '0');
  return out;
}

class ParentalControlTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    *services::ParentalControlSettings::IsParentalControlForcedOn = false;
  }
  // Reset here as well as in SetUp(), because the setting would otherwise stay on for tests of
  // other fixtures in the same process.
  void TearDown() override {
    *services::ParentalControlSettings::IsParentalControlForcedOn = false;
    WorldFixture::TearDown();
  }

  // Gate is bound under its own type too, so tests can resolve the concrete class and reach its
  // question. The two show modes share one interface and differ only by id. Leaving the second one
  // out lets a test check what happens when the requested mode is not bound.
  template <class Gate>
  void Install(core::BuildType build, bool withPlexaMode) {
    world->BuildProjectContainer([&](di::Container& c) {
      core::ContentServiceInstaller::InstallBindings(c, build);
      c.Bind<ui::ILocalizationController>().FromInstance(&words).AsSingle();
      c.BindInterfacesAndSelfTo<Gate>().AsSingle();
      c.Bind<services::IParentalControlShowMode>().FromInstance(&popupMode).WithId(services::ParentalControlShowMode::Popup).AsSingle();
      if (withPlexaMode)
        c.Bind<services::IParentalControlShowMode>().FromInstance(&plexaMode).WithId(services::ParentalControlShowMode::Plexa).AsSingle();
    });
  }
  di::Container& c() { return world->projectContainer(); }

  // Install() binds these by address, so they have to live as long as the container uses them.
  DigitWords words;
  RecordingMode popupMode, plexaMode;
};

TEST_F(ParentalControlTest, PassThroughRunsTheActionInsideTheCallAndHasNoQuestion) {
  // Created directly, without a container: this gate needs nothing injected.
  services::WithoutParentalControl gate;
  int runs = 0;
  gate.ControlTransition([&] { ++runs; }, services::ParentalControlShowMode::Plexa);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(gate.Question(), "");
  // An empty action has to be passed over, not called.
  gate.ControlTransition(nullptr, services::ParentalControlShowMode::Popup);  // ignored
}

// Which form a transition takes, by platform, build type and the forced-on setting.
TEST_F(ParentalControlTest, GatedFormShowsByModeOnlyForPremiumOrWhenForced) {
  // Without the forced setting, only the iPhone with a Premium build holds the action back;
  // Android Premium and iPhone Freemium run it at once. The fifth row asks for a mode that is not
  // bound and falls back to the popup. The last row shows that forcing overrides both platform and
  // build type.
  struct Case {
    engine::RuntimePlatform platform;
    core::BuildType build;
    bool forced, plexaBound;
    services::ParentalControlShowMode mode;
    // In each row exactly one of these is 1: the action either runs inside the call or is held
    // while one mode shows.
    int runsAtOnce, popupShows, plexaShows;
  } cases[] = {
      {engine::RuntimePlatform::Android, core::BuildType::Premium, false, true, services::ParentalControlShowMode::Popup, 1, 0, 0},
      {engine::RuntimePlatform::IPhonePlayer, core::BuildType::Freemium, false, true, services::ParentalControlShowMode::Popup, 1, 0, 0},
      {engine::RuntimePlatform::IPhonePlayer, core::BuildType::Premium, false, true, services::ParentalControlShowMode::Popup, 0, 1, 0},
      {engine::RuntimePlatform::IPhonePlayer, core::BuildType::Premium, false, true, services::ParentalControlShowMode::Plexa, 0, 0, 1},
      {engine::RuntimePlatform::IPhonePlayer, core::BuildType::Premium, false, false, services::ParentalControlShowMode::Plexa, 0, 1, 0},
      {engine::RuntimePlatform::Android, core::BuildType::Freemium, true, true, services::ParentalControlShowMode::Plexa, 0, 0, 1},
  };
  for (const Case& k : cases) {
    Restart();
    engine::Settings::Get().platform = k.platform;
    *services::ParentalControlSettings::IsParentalControlForcedOn = k.forced;
    // The recorders belong to the fixture and outlive Restart(), so their counts would add up from
    // row to row.
    popupMode.shows = plexaMode.shows = 0;
    Install<services::MathParentalControl>(k.build, k.plexaBound);
    auto& gate = c().Resolve<services::MathParentalControl>();
    int runs = 0;
    gate.ControlTransition([&] { ++runs; }, k.mode);
    EXPECT_EQ(runs, k.runsAtOnce);
    EXPECT_EQ(popupMode.shows, k.popupShows);
    EXPECT_EQ(plexaMode.shows, k.plexaShows);
    EXPECT_EQ(gate.Question().empty(), k.runsAtOnce == 1) << "a held transition comes with a question";
  }
}

TEST_F(ParentalControlTest, MathGateNeverAsksTheFailedQuestionAgainAndPassesOnTheSum) {
  *services::ParentalControlSettings::IsParentalControlForcedOn = true;
  Install<services::MathParentalControl>(core::BuildType::Freemium, true);
  auto& gate = c().Resolve<services::MathParentalControl>();
  // Nothing has been asked yet, so the text is empty and reading it must not fail.
  EXPECT_EQ(gate.Question(), "") << "unprepared";
  std::vector<bool> results;
  engine::Connection r = gate.OnParentalControlResult().Subscribe([&](bool ok) { results.push_back(ok); });
  int runs = 0;
  gate.ControlTransition([&] { ++runs; }, services::ParentalControlShowMode::Plexa);
  // Forty rounds, since a draw that can repeat a question might get through a single round by
  // luck.
  for (int i = 0; i < 40; ++i) {
    const auto* before = gate.CurrentQuestion();
    // Picks a number that is wrong for any question: 0 for an answer of 7, and 1 when the answer
    // is 0.
    gate.PickNumber(before->Answer() == 0 ? 1 : 0);
    // Compares addresses, so it demands a different question object and not merely a different
    // text.
    EXPECT_NE(gate.CurrentQuestion(), before);
  }
  // Each wrong pick reports exactly one false, and no true comes in between.
  EXPECT_EQ(results, std::vector<bool>(40, false));
  gate.PickNumber(gate.CurrentQuestion()->Answer());
  EXPECT_TRUE(results.back());
  EXPECT_EQ(runs, 0) << "the math gate's view runs the transition, not the gate";
  // The held action is still there after the pass, ready for the view to fetch and run.
  ASSERT_TRUE(gate.Transition());
}

// The gate popup's parts, clicked as the player taps them.
class NumericPopupTest : public ParentalControlTest {
 protected:
  // The order matters. The gate is forced on and made to hold a transition first, so that a
  // question already exists when the popup's label and buttons wake up. The bound show mode only
  // counts, so the popup is created here by hand from a template that mirrors its parts.
  void Build() {
    *services::ParentalControlSettings::IsParentalControlForcedOn = true;
    Install<services::NumericParentalControl>(core::BuildType::Freemium, false);
    gate = &c().Resolve<services::NumericParentalControl>();
    gate->ControlTransition([this] { ++runs; }, services::ParentalControlShowMode::Popup);
    engine::Template t{"Gate", [this](engine::Transform* parent) {
                         auto* root = engine::GameObject::Create("Gate", parent);
                         for (int d = 0; d < 10; ++d) {
                           auto* go = engine::GameObject::Create("Digit" + std::to_string(d), &root->transform());
                           // One unit apart in a row, digit 0 at x = -4.5 and digit 9 at 4.5, so
                           // that a tap aimed at one position meets one button.
                           go->transform().SetLocalPosition({-4.5f + static_cast<float>(d), 0, 0});
                           go->AddComponent<engine::BoxCollider>();
                           go->AddComponent<kit::UIItem>();
                           auto* picked = engine::GameObject::Create("Picked", &go->transform());
                           auto* unpicked = engine::GameObject::Create("Unpicked", &go->transform());
                           picked->SetActive(false);
                           auto* b = go->AddComponent<services::NumericParentalControlButton>();
                           b->_number = d;
                           b->_pickedObjects = {picked};
                           b->_unpickedObjects = {unpicked};
                           digits[d] = b;
                         }
                         auto* q = engine::GameObject::Create("Question", &root->transform());
                         label = q->AddComponent<kit::Label>();
                         q->AddComponent<services::ParentalControlQuestionLabel>()->_label = label;
                         auto* go = engine::GameObject::Create("Go", &root->transform());
                         go->transform().SetLocalPosition({0, -2, 0});
                         go->AddComponent<engine::BoxCollider>();
                         go->AddComponent<kit::UIItem>();
                         go->AddComponent<services::ParentalControlTransitionButton>();
                         transition = go->GetComponent<services::ParentalControlTransitionButton>();
                         return root;
                       }};
    // Created through the container, so the parts are injected with the same gate the test holds.
    c().InstantiatePrefab(t, nullptr);
    // The taps go by position, so a camera has to look at the parts. They lie at z = 0 and it
    // stands at z = -10.
    auto* camera = engine::GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    Step();
  }
  // A player's tap where the button is.
  void Tap(const engine::Component* button) { engine::Tap(*world, button->gameObject()); }
  // A button is switched off through its collider, which is what keeps taps from reaching it.
  bool Usable(int d) { return digits[d]->Collider()->enabled(); }

  services::NumericParentalControl* gate = nullptr;
  // Filled by the template's lambda in Build() and null before that. The objects belong to the
  // world.
  services::NumericParentalControlButton* digits[10] = {};
  kit::Label* label = nullptr;
  services::ParentalControlTransitionButton* transition = nullptr;
  int runs = 0;
};

TEST_F(NumericPopupTest, ReorderedDigitsFailRedrawAndRestoreTheButtons) {
  Build();
  // A copy, because the label's text changes once the question fails.
  const std::string first = label->text;
  std::vector<int> asked = DigitsOf(first);
  ASSERT_EQ(asked.size(), 3u);
  // The digits must differ: a picked button is disabled, so a repeated digit could never be tapped
  // the second time.
  EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 3u);
  EXPECT_FALSE(transition->Collider()->enabled()) << "locked at start";
  // A tap on the locked button must not run the held action.
  Tap(transition);
  EXPECT_EQ(runs, 0);
  // The right digits in the wrong order: for 4, 7, 2 the taps are 7, 4, 2. The first wrong tap is
  // accepted like any other; the verdict comes with the third digit.
  Tap(digits[asked[1]]);
  EXPECT_FALSE(Usable(asked[1]));
  EXPECT_TRUE(digits[asked[1]]->_pickedObjects[0]->activeSelf());
  Tap(digits[asked[0]]);
  Tap(digits[asked[2]]);
  // The failed try gives back the three used digits along with the rest, so the new question can
  // be answered in full.
  for (int d = 0; d < 10; ++d) {
    EXPECT_TRUE(Usable(d)) << d;
    EXPECT_TRUE(digits[d]->_unpickedObjects[0]->activeSelf()) << d;
  }
  EXPECT_NE(label->text, first) << "a new question is shown";
  // The digits have to be read again, as the ones asked before no longer match.
  asked = DigitsOf(label->text);
  for (int d : asked) Tap(digits[d]);
  for (int d : asked) EXPECT_FALSE(Usable(d)) << "passed digits stay disabled";
  // Passing only unlocks the button. The action runs on the player's own tap, and once.
  EXPECT_TRUE(transition->Collider()->enabled());
  EXPECT_EQ(runs, 0);
  Tap(transition);
  EXPECT_EQ(runs, 1);
}

TEST_F(NumericPopupTest, AnUnpreparedGateAsksNothing) {
  // A gate made without a container, never asked to hold anything. Reading its question has to
  // work even so.
  services::NumericParentalControl fresh;
  EXPECT_EQ(fresh.Question(), "");
}

}  // namespace

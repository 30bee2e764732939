/*
 * Tests small widgets by letting time pass in steps and reading positions, scales, colours and
 * stored settings at chosen moments. Most scenes are built inside Open, which fills pointers that
 * the test then uses with taps, holds or raw touches. The scroll and picker fixtures add a
 * ready-made scene and a short reader for the value under test, while the sound switch has a
 * fixture of its own and builds its camera itself. Many checks depend on the total time since the
 * scene opened or the touch began, so changing one Advance shifts the ones after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "SoundTestFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/UIItem.h"
#include "media/ParticleSystem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "CameraSceneFixture.h"
#include "tween/Tween.h"
#include "ui/AbstractIntArrowPicker.h"
#include "ui/AutoDestroyParticle.h"
#include "ui/BaseScrollPage.h"
#include "ui/BaseScrollPageController.h"
#include "ui/PulseObject.h"
#include "ui/SettingsScreen.h"
#include "ui/SettingsScreenButton.h"
#include "ui/SingleTween.h"
#include "ui/SoftClosingScroll.h"
#include "ui/SwitchSoundGroupButton.h"

namespace {

using engine::TouchPhase;

// A screen of 1000 x 1000 pixels seeing 10 x 10 world units around the origin: 100 px a unit.
class WidgetsTest : public ui_test::CameraSceneFixture {};

// ---- pulse ----

TEST_F(WidgetsTest, APulseGrowsShrinksRestsAndRepeatsAndFreezesWhileItsItemIsHeld) {
  // With a delay of 1 the scale peaks at about 0.8 s, is back at 1 by 1.6 s and rests until about
  // 2.6 s. The checks fall at 0.8, 1.6, 2.5 and 3.0 s, the last one about 0.4 s into the second
  // pulse.
  engine::GameObject* star = nullptr;
  Open([&] {
    star = engine::GameObject::Create("Star");
    star->AddComponent<engine::BoxCollider>();
    auto* item = star->AddComponent<kit::UIItem>();
    auto* pulse = star->AddComponent<ui::PulseObject>();
    pulse->_delayBetweenPulse = 1;
    pulse->_uiItem = item;
  });
  auto scale = [&] { return star->transform().localScale().x; };
  Advance(0.8);
  EXPECT_NEAR(scale(), 1.1f, 0.01f);
  Advance(0.8);
  EXPECT_NEAR(scale(), 1.0f, 0.01f);
  Advance(0.9);
  EXPECT_NEAR(scale(), 1.0f, 0.001f) << "resting between pulses";
  Advance(0.5);
  EXPECT_GT(scale(), 1.05f) << "the next pulse is on its way";

  engine::Hold(true, engine::ScreenPointOf(*star));
  // One step lets the hold reach the item before the scale is read; the value read here is the one
  // that must not move.
  Step();
  float held = scale();
  Advance(1.0);
  EXPECT_FLOAT_EQ(scale(), held) << "frozen while held";
  engine::Hold(false);
  Advance(0.3);
  EXPECT_NE(scale(), held);
}

TEST_F(WidgetsTest, StoppingAPulseEasesBackToTheStartingScale) {
  ui::PulseObject* pulse = nullptr;
  Open([&] { pulse = engine::GameObject::Create("Star")->AddComponent<ui::PulseObject>(); });
  Advance(0.5);
  pulse->PulseStop();
  Advance(0.25);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.0f);
  // Waits long enough for another pulse to have started if the stop had only reset the scale.
  Advance(2);
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, 1.0f) << "no pulse after a stop";
}

TEST_F(WidgetsTest, ASingleTweenKillsTheTweenItKeptAndStillRunsANewOnesOwnCompletion) {
  engine::GameObject* box = nullptr;
  Open([&] { box = engine::GameObject::Create("Box"); });
  ui::SingleTween holder;
  int firstDone = 0, secondDone = 0;
  // This move would reach x = 5 after 1 s. It is replaced at 0.5 s, and the wait of 1.5 s that
  // follows goes well past its planned end, so a first move that was still running would fail both
  // the count and the x check.
  holder.Start(tween::LocalMoveX(box->transform(), 5, 1).OnComplete([&] { ++firstDone; }));
  Advance(0.5);
  // The completion is attached before the tween is handed to the holder, and it must survive the
  // killing of the earlier one.
  holder.Start(tween::LocalMoveY(box->transform(), 2, 0.5f).OnComplete([&] { ++secondDone; }));
  Advance(1.5);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_LT(box->transform().localPosition().x, 4.0f) << "the first move stopped where it stood";
  EXPECT_FLOAT_EQ(box->transform().localPosition().y, 2.0f);
}

// ---- soft-closing scroll: five pages 10 units apart ----

class SoftScrollTest : public WidgetsTest {
 protected:
  // Page p lies at x = -10 * p, so page 2 starts the content at -20. Five pages span 0 to -40,
  // which is the scroll length of 40. The y and z values are not zero, so a scroll that reset them
  // could be noticed.
  void OpenScroll(int startPage) {
    Open([&] {
      content = engine::GameObject::Create("Pages");
      content->transform().SetLocalPosition({-10.0f * static_cast<float>(startPage), 1, 2});
      scroll = engine::GameObject::Create("Scroll")->AddComponent<ui::SoftClosingScroll>();
      scroll->_camera = camera;
      scroll->_scrollableObject = content;
      scroll->_offset = -10;
      scroll->_elemsCount = 5;
      scroll->_scrollLenght = 40;
    });
  }
  float X() const { return content->transform().localPosition().x; }

  engine::GameObject* content = nullptr;
  ui::SoftClosingScroll* scroll = nullptr;
};

TEST_F(SoftScrollTest, AFlickGoesOnePageOnAndASlowDragSnapsToTheNearestPage) {
  OpenScroll(2);
  EXPECT_EQ(scroll->CurrentPage(), 2) << "taken from where the content starts";
  Swipe(1, -1, 3);  // 2 units in 4 frames: 30 units a second
  Advance(0.3);
  EXPECT_EQ(scroll->CurrentPage(), 3);
  EXPECT_FLOAT_EQ(X(), -30);
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, 1) << "y and z stay";

  // From page 3 at -30 the finger moves 6 units left, to -36; 3.6 pages rounds to 4.
  Swipe(2, -4, 60);  // slow: the content stops at -36
  Advance(0.3);
  EXPECT_EQ(scroll->CurrentPage(), 4);
  // From page 4 at -40 the finger moves 2.5 units right, to -37.5; 3.75 pages rounds to 4 again.
  Swipe(3, 0.5f, 60);  // slow, back to -37.5
  Advance(0.3);
  EXPECT_EQ(scroll->CurrentPage(), 4) << "-37.5 is nearest to page 4";
  EXPECT_FLOAT_EQ(X(), -40);
  EXPECT_FALSE(scroll->IsScrolling());
}

// Exactly half way, the even page wins. From page 2 the content stops at -25, which is 2.5 pages
// and goes to 2; from page 3 it stops at -35, which is 3.5 pages and goes to 4.
TEST_F(SoftScrollTest, ASlowReleaseHalfWayBetweenPagesGoesToTheEvenPage) {
  OpenScroll(0);
  for (auto [start, finger, page] : {std::tuple{2, -5.0f, 2}, std::tuple{3, -5.0f, 4}}) {
    scroll->MoveToPos(start);
    engine::SendTouch(Px(0), TouchPhase::Began);
    Step();
    engine::SendTouch(Px(finger), TouchPhase::Moved);  // half a page on
    // Keeping the finger still for 60 steps makes this a slow release; let go at once, the same
    // movement could count as a flick.
    Step(60);
    engine::SendTouch(Px(finger), TouchPhase::Ended);
    Step();
    Advance(0.3);
    EXPECT_EQ(scroll->CurrentPage(), page) << "from page " << start;
  }
}

// A flick elsewhere moves one page on, but there is no page 5, so the content has to stay at -40.
TEST_F(SoftScrollTest, AFlickOnTheLastPageStaysThere) {
  OpenScroll(4);
  Swipe(1, -1, 3);
  Advance(0.3);
  EXPECT_EQ(scroll->CurrentPage(), 4);
  EXPECT_FLOAT_EQ(X(), -40);
}

TEST_F(SoftScrollTest, DraggingIsClampedToTheContentAndFollowsBackAtOnce) {
  OpenScroll(0);
  engine::SendTouch(Px(-3), TouchPhase::Began);
  Step();
  // The finger moves 5 units right while the content is already at 0, so all 5 are lost to the
  // clamp. They are not saved up: the next unit to the left moves the content straight away.
  engine::SendTouch(Px(2), TouchPhase::Moved);  // pulls past 0
  Step();
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_TRUE(scroll->IsScrolling());
  engine::SendTouch(Px(1), TouchPhase::Moved);  // one unit back moves one unit at once
  Step();
  EXPECT_NEAR(X(), -1, 1e-4);
  // From 1 to -4.5 is 5.5 units left, taking the content from -1 to -6.5, which is nearer to page
  // 1 at -10 than to page 0.
  engine::SendTouch(Px(-4.5f), TouchPhase::Moved);
  Step();
  EXPECT_NEAR(X(), -6.5f, 1e-4);
  engine::SendTouch(Px(-4.5f), TouchPhase::Ended);
  Step();
  Advance(0.3);
  EXPECT_EQ(scroll->CurrentPage(), 1) << "a slow release";

  // The far end.
  scroll->MoveToPos(4);
  engine::SendTouch(Px(3), TouchPhase::Began);
  Step();
  // Seven units left from -40 would give -47, so the clamp at the far end holds it at -40.
  engine::SendTouch(Px(-4), TouchPhase::Moved);
  Step();
  EXPECT_FLOAT_EQ(X(), -40);
}

TEST_F(SoftScrollTest, ATouchDuringASnapStopsItAndTheContentFollowsTheFinger) {
  OpenScroll(0);
  scroll->MoveToPos(3, 1.0f, {});
  Advance(0.5);
  float stopped = X();
  // These two bounds make sure that the snap from 0 to -30 is truly under way when the touch
  // comes; otherwise the check that it stopped would prove nothing.
  ASSERT_LT(stopped, -1);
  ASSERT_GT(stopped, -29);
  engine::SendTouch(Px(0), TouchPhase::Began);
  Step();
  // The snap had about 0.5 s left, so 0.6 s is enough for it to have finished if the touch had not
  // ended it.
  Advance(0.6);
  EXPECT_FLOAT_EQ(X(), stopped) << "the snap ended where it stood";
  engine::SendTouch(Px(1), TouchPhase::Moved);
  Step();
  EXPECT_FLOAT_EQ(X(), stopped + 1);
}

TEST_F(SoftScrollTest, OnlyFingerZeroDrivesTheScroll) {
  OpenScroll(1);
  Swipe(2, -2, 3, /*rest=*/0, /*finger=*/1);
  Advance(0.3);
  EXPECT_FLOAT_EQ(X(), -10) << "a lone second finger does nothing";

  engine::SendTouch(Px(0), TouchPhase::Began, 0);
  Step();
  // Finger 1 comes down while finger 0 is held. Only the half unit moved by finger 0 counts, from
  // -10 to -9.5; the 7 units moved by finger 1 must not.
  engine::SendTouch(Px(3), TouchPhase::Began, 1);
  engine::SendTouch(Px(0.5f), TouchPhase::Moved, 0);
  Step();
  engine::SendTouch(Px(-4), TouchPhase::Moved, 1);
  Step();
  EXPECT_FLOAT_EQ(X(), -9.5f) << "the second finger's moves are ignored while the first is down";
}

TEST_F(SoftScrollTest, PageDotsShowTheActiveColourOnOneDot) {
  ui::BaseScrollPageController* dots = nullptr;
  std::vector<kit::Sprite*> sprites;
  OpenScroll(0);
  auto* holder = engine::GameObject::Create("Dots");
  dots = holder->AddComponent<ui::BaseScrollPageController>();
  dots->ActivePageColor = engine::Color{1, 0, 0, 1};
  dots->UnactivePageColor = engine::Color{0, 0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    auto* go = engine::GameObject::Create("Dot", &holder->transform());
    auto* page = go->AddComponent<ui::BaseScrollPage>();
    page->_sprite = go->AddComponent<kit::Sprite>();
    page->_scrollPageController = dots;
    sprites.push_back(page->_sprite.get());
    dots->_pages.emplace_back(page);
  }
  scroll->_pageController = dots;
  // Page 1 is made active first so that the second call has a dot to turn back. Calling with 2
  // alone would not show that the old dot loses its colour.
  scroll->UpdateScrollPages(1);
  scroll->UpdateScrollPages(2);
  EXPECT_EQ(sprites[1]->color, dots->UnactivePageColor);
  EXPECT_EQ(sprites[2]->color, dots->ActivePageColor);
  // The controller sits on the holder, so hiding the page dots deactivates that whole object.
  scroll->SetScrollPagesState(false);
  EXPECT_FALSE(holder->activeSelf());
}

// ---- settings screen ----

TEST_F(WidgetsTest, TheSettingsPanelPopsInAndOutAndItsBackgroundFadesAway) {
  engine::GameObject *window = nullptr, *item = nullptr, *open = nullptr, *close = nullptr;
  kit::Sprite* bg = nullptr;
  Open([&] {
    auto* screen = engine::GameObject::Create("Settings")->AddComponent<ui::SettingsScreen>();
    window = engine::GameObject::Create("Window", &screen->transform());
    item = engine::GameObject::Create("MusicSwitch", &window->transform());
    bg = engine::GameObject::Create("Bg")->AddComponent<kit::Sprite>();
    // Starts in the closed state, with a clear background and an inactive window, as no open event
    // has come yet.
    bg->SetAlpha(0);
    window->SetActive(false);
    screen->_window = window;
    screen->_bg = bg;
    screen->_objects = {item};
    open = engine::GameObject::Create("Open");
    open->transform().SetLocalPosition({-3, -3, 0});
    open->AddComponent<engine::BoxCollider>();
    open->AddComponent<kit::UIItem>();
    open->AddComponent<ui::SettingsScreenButton>();
    close = engine::GameObject::Create("Close");
    close->transform().SetLocalPosition({3, -3, 0});
    close->AddComponent<engine::BoxCollider>();
    close->AddComponent<kit::UIItem>();
    // The same component serves both ways: left as it is, it opens the panel, and with _state
    // false it closes it.
    close->AddComponent<ui::SettingsScreenButton>()->_state = false;
  });
  std::vector<bool> states;
  // The signal is static and does not belong to one screen, so the test can listen without a
  // pointer to the screen.
  auto link = ui::SettingsScreen::OnSettingsState().Subscribe([&](bool s) { states.push_back(s); });

  engine::Tap(*world, *open);
  EXPECT_TRUE(window->activeSelf());
  // Opening runs in two parts. At 0.15 s the background is more than half visible while the item
  // is still at scale 0; at 0.45 s both are complete.
  Advance(0.15);
  EXPECT_GT(bg->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(item->transform().localScale().x, 0) << "items wait one show time";
  Advance(0.3);
  EXPECT_FLOAT_EQ(bg->alpha(), 1);
  EXPECT_FLOAT_EQ(item->transform().localScale().x, 1);

  engine::Tap(*world, *close);
  // Closing runs the other way round: the item shrinks first and is gone by 0.25 s, and then the
  // background fades. The window stays active until that fade is done, which the check at 0.45 s
  // confirms.
  Advance(0.15);
  EXPECT_LT(item->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(bg->alpha(), 1) << "the background waits until the items are gone";
  Advance(0.1);
  EXPECT_FLOAT_EQ(item->transform().localScale().x, 0);
  EXPECT_TRUE(window->activeSelf());
  Advance(0.2);
  EXPECT_FLOAT_EQ(bg->alpha(), 0);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, AParticleEffectRemovesItselfWhenItHasPlayed) {
  // A Ref tests false once its object is destroyed, which a plain pointer could not report.
  engine::Ref<engine::GameObject> sparks;
  Open([&] {
    auto* go = engine::GameObject::Create("Sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // The effect lasts 1 s of emission plus 0.5 s for the last particle, 1.5 s in all, so it must
    // exist at 1.4 s and be gone at 1.6 s.
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    go->AddComponent<ui::AutoDestroyParticle>();
    sparks = go;
  });
  Advance(1.4);
  EXPECT_TRUE(sparks);
  Advance(0.2);
  EXPECT_FALSE(sparks);
}

// ---- arrow picker: 0 to 20 ----

class AgePicker : public ui::AbstractIntArrowPicker {
 public:
  int defaultValue = 5;
  bool available = true;
  int maxValue = 20;
  // Maps seconds held to the wait between steps: 0.5 s at the start, about 0.37 s after one second
  // and 0.1 s after three.
  core::EquationOfLine line{{0, 0.5f}, {3, 0.1f}};

 protected:
  int _defaultValue() const override { return defaultValue; }
  int _minValue() const override { return 0; }
  int _maxValue() const override { return maxValue; }
  bool _isAvailable() const override { return available; }
  core::EquationOfLine _tickUpdateRate() const override { return line; }
};

class PickerTest : public WidgetsTest {
 protected:
  void OpenPicker(int defaultValue) {
    Open([&] {
      auto* go = engine::GameObject::Create("Picker");
      // The object stays inactive until the fields below are filled in, so the picker does not
      // come to life with a missing label, arrow or default.
      go->SetActive(false);
      picker = go->AddComponent<AgePicker>();
      picker->defaultValue = defaultValue;
      // The value takes the place of {0}, so 20 is shown as "20 years".
      picker->_formatString = "{0} years";
      picker->_valueLabel = go->AddComponent<kit::Label>();
      down = engine::GameObject::Create("Down", &go->transform());
      down->transform().SetLocalPosition({-3, 0, 0});
      down->AddComponent<engine::BoxCollider>();
      picker->_valueDownUiItem = down->AddComponent<kit::UIItem>();
      up = engine::GameObject::Create("Up", &go->transform());
      up->transform().SetLocalPosition({3, 0, 0});
      up->AddComponent<engine::BoxCollider>();
      picker->_valueUpUiItem = up->AddComponent<kit::UIItem>();
      go->SetActive(true);
    });
  }
  std::string Shown() const { return picker->gameObject().GetComponent<kit::Label>()->text; }

  AgePicker* picker = nullptr;
  engine::GameObject *down = nullptr, *up = nullptr;
};

TEST_F(PickerTest, TapsStepOnceAndTheValueStaysWithinItsBounds) {
  // The default 25 lies above the maximum of 20, so it is cut to 20 before it is shown, and the
  // tap on the up arrow then has no room to move.
  OpenPicker(25);
  EXPECT_EQ(picker->Value(), 20) << "the default is clamped too";
  EXPECT_EQ(Shown(), "20 years");
  engine::Tap(*world, *up);
  EXPECT_EQ(picker->Value(), 20);
  EXPECT_EQ(Shown(), "20 years");
  engine::Tap(*world, *down);
  EXPECT_EQ(Shown(), "19 years");

  picker->available = false;
  engine::Tap(*world, *down);
  EXPECT_EQ(picker->Value(), 19);
}

TEST_F(PickerTest, AHeldArrowRepeatsSlowlyAtFirstAndAboutEveryTenthOfASecondAfterThreeSeconds) {
  OpenPicker(10);
  engine::Hold(true, engine::ScreenPointOf(*down));
  Step();
  Advance(1.0);
  // The down arrow lowers the value from 10, so the difference is the number of steps taken.
  int afterOne = 10 - picker->Value();
  EXPECT_GE(afterOne, 2);
  EXPECT_LE(afterOne, 3) << "intervals of about 0.5 to 0.37 s in the first second";
  engine::Hold(false);
  Step();

  // The usual maximum of 20 would get in the way: about 11 steps in the first three seconds and 10
  // in the fourth would run into it and spoil the count.
  picker->maxValue = 100;
  picker->SetValue(0);
  engine::Hold(true, engine::ScreenPointOf(*up));
  Step();
  Advance(3.0);
  int atThree = picker->Value();
  Advance(1.0);
  EXPECT_NEAR(picker->Value() - atThree, 10, 1) << "every 0.1 s once the hold passed 3 s";
  engine::Hold(false);
  Step();
}

TEST_F(PickerTest, ALineThatReachesZeroTakesNoStepInsteadOfLoopingForEver) {
  OpenPicker(10);
  // This line gives a wait of 0 at the start and a negative one after that. A loop that takes a
  // step for each wait that has passed would never end, so the picker must take none and stay at
  // 10.
  picker->line = {{0, 0.0f}, {3, -1.0f}};
  engine::Hold(true, engine::ScreenPointOf(*up));
  Advance(0.5);
  engine::Hold(false);
  Step();
  EXPECT_EQ(picker->Value(), 10);
}

// ---- sound switch ----

class SoundSwitchTest : public sound_test::SoundFixture {};

TEST_F(SoundSwitchTest, AButtonForMusicAndVoiceFlipsBothAndShowsTheMusicSwitch) {
  // A square screen of 1000 pixels with an orthographic size of 5 shows 10 by 10 world units.
  engine::Settings::Get().screenWidth = 1000;
  engine::Settings::Get().screenHeight = 1000;
  WriteTable({});
  Start();
  // Voice starts off while music is on, so a button that copied one state to both groups would
  // give a different result from one that flips each.
  engine::PlayerPrefs::SetInt("IS_VOICE_ENABLED", 0);
  engine::GameObject *button = nullptr, *on = nullptr, *off = nullptr;
  world->RegisterScene("City", [&](engine::SceneBuilder&) {
    auto* cam = engine::GameObject::Create("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    button = engine::GameObject::Create("SoundButton");
    button->AddComponent<engine::BoxCollider>();
    button->AddComponent<kit::UIItem>();
    on = engine::GameObject::Create("On", &button->transform());
    off = engine::GameObject::Create("Off", &button->transform());
    auto* b = button->AddComponent<ui::SwitchSoundGroupButton>();
    b->_groups = {ui::SoundGroup::Music, ui::SoundGroup::Voice};
    b->_activatedSprite = {on};
    b->_deactivatedSprite = {off};
  });
  world->LoadScene("City");
  Step();
  // The on look shows even though voice is off, because the look follows the music switch.
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());

  engine::Tap(*world, *button);
  // The fallback values are the opposite of what is expected, so a key that was never written
  // would fail the check.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_MUSIC_ENABLED", 1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_VOICE_ENABLED", 0), 1) << "each group flips on its own";
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

}  // namespace

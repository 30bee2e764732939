/*
 * Drives two kinds of button with simulated touches in a running world and checks what they do and
 * in which order. The fake sound manager and both buttons append to the one g_log, so a single
 * comparison covers sounds, actions and their sequence. Each test calls Open first, which builds
 * the scene and fills the object pointers; touches sent by hand are followed by a Step before
 * their effects are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/InputBlockManager.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/AbstractButton.h"
#include "ui/PushedButton.h"
#include "ui/SoundManager.h"

namespace {

using Log = std::vector<std::string>;
Log g_log;

// Records the effects a player hears instead of playing them.
class HeardSounds : public ui::SoundManager {
 public:
  // Left empty so that the base class's own Awake does not run.
  void Awake() override {}
  // A tag, a loop or a kept sound adds a suffix, so an expected plain "sfx ui_click" also checks
  // that none of them was asked for. Callers get a null sound object back.
  ui::SoundItemPoolObject* PlaySfx(const std::string& key, const std::string& tag, Callback, bool isLoop,
                                   bool dontDestroyOnLoad) override {
    g_log.push_back("sfx " + key + (tag.empty() ? "" : " tag") + (isLoop ? " loop" : "") +
                    (dontDestroyOnLoad ? " kept" : ""));
    return nullptr;
  }
};

// Logs the same word as MenuButton; the press and release sounds around it tell the two apart.
class GameButton : public ui::PushedButton {
 protected:
  void ButtonAction() override { g_log.push_back("action"); }
};

class MenuButton : public ui::AbstractButton {
 protected:
  void ButtonAction() override { g_log.push_back("action"); }
};

class ButtonTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_log.clear();
    // The fixed screen makes the touch points below predictable: an orthographic size of 5 shows
    // 10 units over 1000 pixels, so 100 pixels are one unit. The plain button at x = 3 is
    // therefore at 500 + 300 = 800.
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
  }

  // A scene with a camera, a pushed button at the centre and a plain button beside it.
  void Open(bool withSoundManager = true) {
    world->BuildProjectContainer([withSoundManager](di::Container& c) {
      // Without this binding the scene runs with no sound manager at all, which one test relies
      // on.
      if (withSoundManager) c.Bind<ui::SoundManager>().To<HeardSounds>().AsSingle();
    });
    world->RegisterScene("Factory", [this](engine::SceneBuilder&) {
      auto* cam = engine::GameObject::Create("Camera");
      cam->transform().SetLocalPosition({0, 0, -10});
      cam->AddComponent<engine::Camera>()->orthographicSize = 5;

      pushed = engine::GameObject::Create("Pushed");
      pushed->AddComponent<engine::BoxCollider>();
      pushed->AddComponent<kit::UIItem>();
      off = engine::GameObject::Create("Off", &pushed->transform());
      on = engine::GameObject::Create("On", &pushed->transform());
      // The scene starts in the released look, with Off shown and On hidden.
      on->SetActive(false);
      auto* button = pushed->AddComponent<GameButton>();
      button->_buttonOff = off;
      button->_buttonOn = on;

      plain = engine::GameObject::Create("Plain");
      plain->transform().SetLocalPosition({3, 0, 0});
      plain->AddComponent<engine::BoxCollider>();
      plain->AddComponent<kit::UIItem>();
      plain->AddComponent<MenuButton>();
    });
    world->LoadScene("Factory");
    Step();
  }

  // Valid only after Open, since the scene builder sets the pointer.
  GameButton& Pushed() { return *pushed->GetComponent<GameButton>(); }
  // Both looks check both objects, so a button showing the two at once, or neither, matches no
  // look.
  bool PressedLook() const { return on->activeSelf() && !off->activeSelf(); }
  bool ReleasedLook() const { return off->activeSelf() && !on->activeSelf(); }

  static constexpr engine::Vector2 kCentre{500, 500};
  static constexpr engine::Vector2 kBeside{800, 500};  // the plain button
  // 400 pixels, or 4 units, vertically from the centre, away from both buttons.
  static constexpr engine::Vector2 kNowhere{500, 900};

  engine::GameObject* pushed = nullptr;
  engine::GameObject* off = nullptr;
  engine::GameObject* on = nullptr;
  engine::GameObject* plain = nullptr;
  // Only the address matters: it identifies the blocker to InputBlockManager, so the same one must
  // be passed to block and to unblock.
  const int popupCamera = 0;
};

TEST_F(ButtonTest, ATapOnAPushedButtonPressesClicksAndReleasesWithItsSounds) {
  Open();
  // The tap is sent as two phases with a frame between them, so that the pressed look and sound
  // can be checked before the release.
  engine::SendTouch(kCentre, engine::TouchPhase::Began);
  Step();
  EXPECT_TRUE(PressedLook());
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed"}));

  engine::SendTouch(kCentre, engine::TouchPhase::Ended);
  Step();
  EXPECT_TRUE(ReleasedLook());
  // The order matters here: click sound, then the action, then the release sound.
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed", "sfx ui_click", "action", "sfx s_gamebuttonAction"}));

  g_log.clear();
  ASSERT_TRUE(engine::Tap(*world, *plain));
  EXPECT_EQ(g_log, (Log{"sfx ui_click", "action"})) << "a plain button has no press sounds";
}

TEST_F(ButtonTest, SlidingOffShowsThePressAndReleaseButRunsNoAction) {
  Open();
  engine::SendTouch(kCentre, engine::TouchPhase::Began);
  Step();
  // The finger leaves the button before it lifts, so the release sound and look still follow but
  // neither the click sound nor the action does.
  engine::SendTouch(kNowhere, engine::TouchPhase::Moved);
  Step();
  engine::SendTouch(kNowhere, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed", "sfx s_gamebuttonAction"}));
  EXPECT_TRUE(ReleasedLook());
}

TEST_F(ButtonTest, WithTheTouchSoundOffAClickIsSilentButThePressSoundsStay) {
  Open();
  // The flag governs only ui_click. The last "action" in the expected log comes from the plain
  // button, which is left with no sound.
  Pushed()._touchSound = false;
  plain->GetComponent<MenuButton>()->_touchSound = false;
  engine::Tap(*world, *pushed);
  engine::Tap(*world, *plain);
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed", "action", "sfx s_gamebuttonAction", "action"}));
}

TEST_F(ButtonTest, WhileABlockerIsRegisteredTapsDoNothingAndAHeldPressEndsWithoutAClick) {
  Open();
  // Passing false registers the blocker and true removes it. The two taps that follow hit both
  // kinds of button and must leave the log empty.
  core::InputBlockManager::SetInputState(&popupCamera, false);
  engine::Tap(*world, *pushed);
  engine::TapAt(*world, kBeside);
  EXPECT_EQ(g_log, Log{});
  EXPECT_TRUE(ReleasedLook());
  core::InputBlockManager::SetInputState(&popupCamera, true);

  engine::SendTouch(kCentre, engine::TouchPhase::Began);
  Step();
  core::InputBlockManager::SetInputState(&popupCamera, false);  // a popup opens under the finger
  // Checked without a Step, so the look has to be released by the blocking call itself, not by the
  // next frame or by the finger lifting.
  EXPECT_TRUE(ReleasedLook());
  engine::SendTouch(kCentre, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed", "sfx s_gamebuttonAction"}));

  core::InputBlockManager::SetInputState(&popupCamera, true);
  // Starting from an empty log, the full four-entry sequence shows that the cancelled press left
  // nothing behind.
  g_log.clear();
  engine::Tap(*world, *pushed);
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed", "sfx ui_click", "action", "sfx s_gamebuttonAction"}));
}

TEST_F(ButtonTest, APressThatEndsAfterTheButtonTurnsUnavailableKeepsThePressedLook) {
  Open();
  engine::SendTouch(kCentre, engine::TouchPhase::Began);
  Step();
  // The press began while the button was available, but its end arrives afterwards and is ignored:
  // no release sound plays and the look stays pressed.
  Pushed().SetAvailability(false);
  engine::SendTouch(kCentre, engine::TouchPhase::Ended);
  Step();
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed"}));
  EXPECT_TRUE(PressedLook());

  engine::Tap(*world, *pushed);
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed"})) << "unavailable: taps are ignored";

  Pushed().SetAvailability(true);
  // This tap starts from the stuck pressed look; its release phase is what restores Off.
  engine::Tap(*world, *pushed);
  EXPECT_TRUE(ReleasedLook()) << "the next complete press puts the look right";
  // Only the last entry is compared, because the log still holds the earlier press.
  EXPECT_EQ(g_log.back(), "sfx s_gamebuttonAction");
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTapsAndReactsOnceAgainWhenReEnabled) {
  Open();
  Pushed().SetEnabled(false);
  engine::Tap(*world, *pushed);
  EXPECT_EQ(g_log, Log{});

  // Switching on, off and on again would expose a subscription that outlives a disable: the single
  // tap below would then log its entries more than once.
  Pushed().SetEnabled(true);
  Pushed().SetEnabled(false);
  Pushed().SetEnabled(true);
  engine::Tap(*world, *pushed);
  EXPECT_EQ(g_log, (Log{"sfx s_gamebuttonPressed", "sfx ui_click", "action", "sfx s_gamebuttonAction"}))
      << "one subscription per enable, none left from before";
}

TEST_F(ButtonTest, WithoutASoundManagerButtonsStillActAndShowTheirLooks) {
  // With no sound manager bound, the action is the only entry the log can receive.
  Open(false);
  engine::SendTouch(kCentre, engine::TouchPhase::Began);
  Step();
  EXPECT_TRUE(PressedLook());
  engine::SendTouch(kCentre, engine::TouchPhase::Ended);
  Step();
  EXPECT_TRUE(ReleasedLook());
  EXPECT_EQ(g_log, (Log{"action"}));
}

TEST_F(ButtonTest, SimulatedClickRunsTheActionWithoutSoundOrLook) {
  Open();
  // No touch is sent and no frame is stepped, so the action has to run inside the call, and the
  // look is never switched.
  Pushed().SimulateClick();
  EXPECT_EQ(g_log, (Log{"action"}));
  EXPECT_TRUE(ReleasedLook());
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/EmptyScenes.h"
#include "content/LoadscreenContent.h"
#include "content/LogoScene.h"
#include "content/PopupContent.h"
#include "content/SoundContent.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

class AutoplayTest : public testing_support::WorldFixture {
 protected:
  void StartApp() {
    content::RegisterLoadscreenContent();
    content::RegisterPopupContent();
    content::RegisterSoundContent();
    world->RegisterScene("Logo", content::BuildLogoScene);
    for (core::LevelId l : {core::LevelId::MainMenu, core::LevelId::Runner, core::LevelId::City})
      world->RegisterScene(core::LevelIdName(l), [l](engine::SceneBuilder& b) { content::BuildEmptyScene(b, l); });
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
    world->LoadScene("Logo");
  }
  // The app's loop with the autoplayer in it, until the city opens or time runs out.
  bool PlayUntilCity(app::Autoplay& autoplay, double seconds) {
    for (double t = 0; t < seconds; t += world->frameSeconds()) {
      autoplay.Update(*world);
      world->Step();
      if (world->activeScene() && world->activeScene()->name() == "City") return true;
    }
    return false;
  }
};

TEST_F(AutoplayTest, AnswersTheFirstRunWindowsOfAFreshInstallByTapping) {
  StartApp();
  app::Autoplay autoplay;
  ASSERT_TRUE(PlayUntilCity(autoplay, 20));
  EXPECT_EQ(autoplay.taps(), (std::vector<std::string>{"AgeInputButton7", "AgeAcceptButton", "TermsAcceptButton"}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("USER_AGE", -1), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TERMSOFUSE_ANSWERED", -1), 0);

  Restart();
  StartApp();
  app::Autoplay second;
  ASSERT_TRUE(PlayUntilCity(second, 5));
  EXPECT_TRUE(second.taps().empty()) << "nothing to answer on a later run";
}

// The player's moves made while a scene change ran: from its start (the load screen shown, else
// the load's start) until it is over (the screen hidden, else the scene loaded).
std::vector<std::string> MovesInsideALoad() {
  std::vector<std::string> inside;
  bool loading = false, screen = false;
  for (const auto& l : engine::Log::Lines()) {
    const std::string& t = l.text;
    if (l.category == "scene") {
      if (t.rfind("load screen shown ", 0) == 0) loading = screen = true;
      if (t.rfind("load start ", 0) == 0) loading = true;
      if (t.rfind("loaded ", 0) == 0 && !screen) loading = false;
      if (t.rfind("load screen hidden ", 0) == 0) loading = screen = false;
    }
    if (l.category == "autoplay" && loading) inside.push_back(t);
  }
  return inside;
}

TEST_F(AutoplayTest, TouchesNothingWhileASceneChanges) {
  for (bool withLoadScreen : {true, false}) {
    SCOPED_TRACE(withLoadScreen ? "behind the load screen" : "without it");
    Restart();
    engine::PlayerPrefs::DeleteAll();
    StartApp();
    world->Advance(2.5);  // the logo has played: the age keys are up and reachable
    engine::Log::Clear();
    // The game changes scene by itself: the logo scene again, whose age question comes back.
    world->projectContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Logo, withLoadScreen);
    app::Autoplay autoplay;
    for (double t = 0; t < 5; t += world->frameSeconds()) {
      autoplay.Update(*world);
      world->Step();
    }
    EXPECT_EQ(MovesInsideALoad(), std::vector<std::string>{});
    ASSERT_FALSE(autoplay.taps().empty()) << "plays on once the scene is in";
    EXPECT_EQ(autoplay.taps().front(), "AgeInputButton7");
  }
}

TEST_F(AutoplayTest, WithoutItAHeadlessRunWaitsAtTheAgeQuestion) {
  StartApp();
  world->Advance(10);
  EXPECT_EQ(world->activeScene()->name(), "Logo");
}

}  // namespace

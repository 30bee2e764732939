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

TEST_F(AutoplayTest, WithoutItAHeadlessRunWaitsAtTheAgeQuestion) {
  StartApp();
  world->Advance(10);
  EXPECT_EQ(world->activeScene()->name(), "Logo");
}

}  // namespace

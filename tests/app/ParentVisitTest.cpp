/*
 * Lets the built-in player act in the main menu, or clicks there directly, and checks what came of
 * it: the addresses opened, the order of taps, the saved preferences and the warnings logged.
 * OpenMenu has to run first, since the popups and the scene container exist only once it has
 * loaded the menu. Play then moves the player and the world forward together, frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/RatePopups.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "services/FeedbackPage.h"
#include "services/PopupPush.h"
#include "services/RateRequestChecker.h"
#include "support/WorldFixture.h"
#include "ui/AbstractButton.h"
#include "ui/PopupManager.h"

namespace {

// The built-in player in the main menu with the whole game's content, past the first-run windows.
class ParentVisitTest : public testing_support::WorldFixture {
 protected:
  void OpenMenu() {
    // Both answers are stored before the scene loads, so that the menu starts without the
    // first-run windows.
    engine::PlayerPrefs::SetInt("USER_AGE", 7);
    engine::PlayerPrefs::SetInt("TERMSOFUSE_ANSWERED", 0);
    content::RegisterContent(*world);
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
    world->LoadScene("MainMenu");
    world->Step();
  }
  void Play(app::Autoplay& autoplay, double seconds) {
    // Counts game time, not clock time: the number of frames follows from frameSeconds().
    for (double t = 0; t < seconds; t += world->frameSeconds()) {
      autoplay.Update(*world);
      world->Step();
    }
  }
  ui::PopupManager& Popups() { return world->activeScene()->container()->Resolve<ui::PopupManager>(); }
  bool Showing(const std::string& name) {
    for (engine::GameObject* go : world->AllObjects())
      if (go->alive() && go->activeInHierarchy() && (go->name == name || go->name == name + engine::kCloneSuffix)) return true;
    return false;
  }
  // Every line of the "log" channel above or below Info counts, except those that begin with the
  // one expected message; rfind with position 0 is a prefix test.
  std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    // An offline fresh install has no copy of the promoted apps' data: said once, not the menu's doing.
    for (const auto& l : engine::Log::Lines("log"))
      if (l.level != engine::LogLevel::Info && l.text.rfind("PLEXA: no remote, cached or built-in copy of ", 0) != 0)
        out.push_back(l.text);
    return out;
  }
};

TEST_F(ParentVisitTest, TheVisitOpensEachLinkOnceReadsTheCreditsToTheEndAndPlaysOn) {
  OpenMenu();
  app::Autoplay autoplay(0.5, false, {app::AutoplayVisit::Parent});
  Play(autoplay, 20);
  const auto& urls = engine::Application::openedUrls();
  // Fatal, because the checks below index the list up to 5.
  ASSERT_EQ(urls.size(), 6u);
  EXPECT_EQ(urls[0], "https://www.example.com/privacy-policy.html");
  EXPECT_EQ(urls[1], "https://www.example.com/terms-of-use.html");
  EXPECT_EQ(urls[2].rfind("mailto:support@example.com?subject=", 0), 0u);
  EXPECT_EQ(urls[3], urls[4]) << "other apps and the publisher both open the publisher page";
  EXPECT_EQ(urls[5], "https://video.example.com/c/zindles-candy-factory");
  std::vector<std::string> taps = autoplay.taps();
  // Seven link taps, then at least one drag of the credits, the close button and the play button
  // make ten. The slice of the first seven below relies on this.
  ASSERT_GE(taps.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(taps.begin(), taps.begin() + 7),
            (std::vector<std::string>{"SettingsButton", "PrivacyPolicyButton", "TermsOfUseButton", "FeedbackButton",
                                      "OtherAppsButton", "PublisherButton", "VideoChannelButton"}));
  // The credits are longer than their band: dragged until their last line came into it.
  const auto closeAt = std::find(taps.begin(), taps.end(), "CloseButton");
  ASSERT_NE(closeAt, taps.end());
  EXPECT_GE(std::count(taps.begin() + 7, closeAt, "CreditsArea"), 1);
  EXPECT_EQ(closeAt[1], "PlayButton") << "then the child plays on";
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(ParentVisitTest, ThePlayerSaysYesToRemindersAndRatesWithTheHappiestSmile) {
  OpenMenu();
  app::Autoplay autoplay;
  // The rate popup is shown first and the push popup second, yet the taps expected below answer
  // them the other way round: ConfirmButton, then SmileButton5.
  Popups().ShowPopup(ui::PopupId::PopupRate);
  Popups().ShowPopup(ui::PopupId::PopupPush);
  Play(autoplay, 4);
  EXPECT_FALSE(Showing("PopupPush"));
  EXPECT_FALSE(Showing("PopupRate"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::PopupPush::IsPushRequestedPrefsName, 0), 1);
  EXPECT_EQ(engine::Application::openedUrls(),
            std::vector<std::string>{"market://details?id=" + engine::Application::identifier()});
  EXPECT_EQ(engine::PlayerPrefs::GetInt(services::RateRequestChecker::VoteRequestSuccessKey(), 0), 1);
  ASSERT_GE(autoplay.taps().size(), 2u);
  EXPECT_EQ(std::vector<std::string>(autoplay.taps().begin(), autoplay.taps().begin() + 2),
            (std::vector<std::string>{"ConfirmButton", "SmileButton5"}));
}

TEST_F(ParentVisitTest, TheMenusPreviewsRunAMinuteAndThePageBasedPopupTurnsToItsFormOnABadSmile) {
  OpenMenu();
  // No Autoplay takes part here, so a warning can only come from what the menu does by itself.
  world->Advance(60);
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();

  const engine::Template* t = engine::Templates::Find(content::kBaseRatePopupPath);
  ASSERT_NE(t, nullptr);
  // Made straight from its template through the scene's container, not through the PopupManager.
  engine::GameObject* popup = world->activeScene()->container()->InstantiatePrefab(*t, nullptr);
  world->Step();
  engine::GameObject* bad = nullptr;
  // The search covers the whole world, so a BadButton counts only if it sits below this popup.
  for (engine::GameObject* go : world->AllObjects())
    if (go->alive() && go->name == "BadButton" && go->transform().IsChildOf(&popup->transform())) bad = go;
  ASSERT_NE(bad, nullptr);
  bad->GetComponent<ui::AbstractButton>()->SimulateClick();
  // Gives the popup time to turn its page before the check.
  world->Advance(1);
  EXPECT_TRUE(popup->GetComponentInChildren<services::FeedbackPage>(true)->gameObject().activeSelf());
}

}  // namespace

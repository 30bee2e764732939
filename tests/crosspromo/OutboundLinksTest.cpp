/*
 * Taps the buttons that lead out of the game and checks which addresses the application opens.
 * Build fills the project container and places a camera, Button creates an injected button in
 * front of it, and Tap sends a real tap through the world. Arrive hands app information to the
 * data holder, from which the channel button takes its address. Build has to run first, because
 * Button injects from its container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ServicesIds.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "plexa/PlexaDataHolder.h"
#include "crosspromo/AnotherAppsButton.h"
#include "crosspromo/Common/Social/Youtube/YoutubeOpenButton.h"
#include "crosspromo/PublisherButton.h"
#include "crosspromo/SocialInstaller.h"
#include "crosspromo/YoutubeController.h"
#include "services/RatingTestDoubles.h"
#include "services/WithoutParentalControl.h"
#include "support/WorldFixture.h"

namespace {

class OutboundLinksTest : public testing_support::WorldFixture {
 protected:
  // Texts and the internet connection are members of the fixture, so a test can change the
  // language or go offline after the buttons exist.
  void Build() {
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<ui::ILocalizationController>().FromInstance(&texts);
      c.Bind<core::IInternetConnection>().FromInstance(&internet);
      c.Bind<plexa::PlexaDataHolder>().AsSingle();
      c.BindInterfacesAndSelfTo<services::WithoutParentalControl>().AsSingle();
      plexa::crosspromo::SocialInstaller::InstallBindings(c);
    });
    auto* camera = engine::GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
  }
  // A button in front of the camera, as a scene holds it, each beside the one before.
  template <class B>
  B* Button() {
    auto* go = engine::GameObject::Create("Button");
    // Buttons stand two units apart from x = -4, so the four of the first test sit at -4, -2, 0
    // and 2 and a tap reaches just one of them.
    go->transform().SetLocalPosition({-4.0f + 2.0f * static_cast<float>(buttons++), 0, 0});
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<kit::UIItem>();
    auto* b = go->AddComponent<B>();
    // Injection comes after the last AddComponent, so the button has its dependencies before the
    // first tap.
    world->projectContainer().InjectGameObject(*go);
    return b;
  }
  // Fails when the tap hits nothing. Otherwise a missed button would look just like one that
  // rightly opens no address.
  void Tap(const engine::Component* button) { ASSERT_TRUE(engine::Tap(*world, button->gameObject())); }
  static plexa::AppLocalization Entry(std::string code, std::string url) {
    plexa::AppLocalization e;
    e.LanguageCode = std::move(code);
    e.YouTubeUrl = std::move(url);
    return e;
  }
  // Replaces the whole information, so nothing from an earlier case is left in it.
  void Arrive(std::vector<plexa::AppLocalization> list, std::string common) {
    plexa::AppInfoData info;
    info.CommonInfo = plexa::CommonInfo{};
    info.CommonInfo->YouTubeUrl = std::move(common);
    info.AppLocalizationData = plexa::AppLocalizationData{};
    info.AppLocalizationData->List = std::move(list);
    world->projectContainer().Resolve<plexa::PlexaDataHolder>().SetAppInfoData(info);
  }

  int buttons = 0;
  testing_support::KeyTexts texts;
  testing_support::SwitchableInternet internet;
};

TEST_F(OutboundLinksTest, InTheEditorOtherAppsOnlyLogsWhileThePublisherPageOpens) {
  engine::Settings::Get().platform = engine::RuntimePlatform::LinuxEditor;
  Build();
  Tap(Button<plexa::crosspromo::AnotherAppsButton>());
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  Tap(Button<plexa::crosspromo::PublisherButton>());
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{core::ServicesIds::PublucherURL()});
  engine::Settings::Get().platform = engine::RuntimePlatform::Android;
  Tap(Button<plexa::crosspromo::AnotherAppsButton>());
  // The list of opened addresses keeps growing: the publisher page was the first, and other apps
  // on Android is the second.
  EXPECT_EQ(engine::Application::openedUrls().size(), 2u);
  internet.online = false;
  Tap(Button<plexa::crosspromo::PublisherButton>());
  // Offline the count stays at two and a dialog appears instead.
  EXPECT_EQ(engine::Application::openedUrls().size(), 2u);
  EXPECT_EQ(internet.dialogs.size(), 1u);
}

TEST_F(OutboundLinksTest, TheChannelIsTheFirstEntryOfTheLanguageElseTheCommonOneAndOnlyAWebAddressOpens) {
  Build();
  auto* button = Button<plexa::crosspromo::Common::Social::Youtube::YoutubeOpenButton>();
  // With no information in the holder the tap must pass without opening anything.
  Tap(button);  // no app information yet
  EXPECT_TRUE(engine::Application::openedUrls().empty());

  texts.raw = "es";
  struct Case {
    const char* name;
    std::vector<plexa::AppLocalization> list;
    std::string common, opened;
  };
  // An entry with an empty address counts as missing and falls back to the common one, as does a
  // list with only another language. Of two Spanish entries the first wins. Both http and https
  // open, while intent does not. An empty last field means that nothing may open.
  for (const Case& k : {Case{"empty entry", {Entry("es", "")}, "https://video.example/c/all", "https://video.example/c/all"},
                        Case{"first of two", {Entry("es", "https://video.example/c/es1"), Entry("es", "https://video.example/c/es2")},
                             "https://video.example/c/all", "https://video.example/c/es1"},
                        Case{"other language", {Entry("ru", "https://video.example/c/ru")}, "http://video.example/c/all",
                             "http://video.example/c/all"},
                        Case{"another scheme", {Entry("es", "intent://x")}, "", ""},
                        Case{"empty everywhere", {}, "", ""}}) {
    SCOPED_TRACE(k.name);
    // The expected list holds this case's address alone, so the addresses opened by earlier cases
    // have to be cleared first.
    engine::Settings::Reset();
    Arrive(k.list, k.common);
    Tap(button);
    EXPECT_EQ(engine::Application::openedUrls(), k.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.opened});
  }
}

}  // namespace

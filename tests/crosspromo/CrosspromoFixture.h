/*
 * Sets up a running cross-promotion for the view, icon and zone tests. Start registers the content
 * templates, installs the bindings, opens a scene and feeds the settings holder, after which the
 * view, controller and manager pointers can be used. Tests then add what they need, such as the
 * module switches, cached apps and play time, and act through taps and the back key. What happened
 * is read from the pause counters and the log trace.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "canvas/Button.h"
#include "canvas/Canvas.h"
#include "canvas/RectTransform.h"
#include "content/CrosspromoContent.h"
#include "core/AppTimeCounterService.h"
#include "core/FileManager.h"
#include "core/InputBlockManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "physics/Camera.h"
#include "physics/InputDriver.h"
#include "plexa/PlexaJson.h"
#include "plexa/PlexaSdkFixture.h"
#include "engine/SpriteRenderer.h"
#include "crosspromo/AppInfosLoader.h"
#include "crosspromo/BigIconController.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoLoadersFactory.h"
#include "crosspromo/IBannerPauseLock.h"
#include "crosspromo/PlexaParentalControl.h"
#include "services/IParentalControlShowMode.h"
#include "services/MathParentalControl.h"
#include "services/ParentalControlInstaller.h"
#include "services/ParentalControlSettings.h"
#include "services/WithoutParentalControl.h"
#include "support/TestImages.h"
#include "ui/BackButtonController.h"
#include "ui/BackButtonInstaller.h"

namespace crosspromo_test {

using testing_support::Png;

// Stands in for the real banner lock and just counts, so a test can check that a pause is followed
// by its matching resume. The argument is ignored.
class RecordingPause : public plexa::IBannerPauseLock {
 public:
  void Pause(const void*) override { ++pauses; }
  void Resume(const void*) override { ++resumes; }
  int pauses = 0, resumes = 0;
};

/// The services SDK's cross-promotion as the app installs it (the ad view from its template,
/// first to hear the back key), a parental control of the test's choice, this app
/// "com.example.app" in category "kids" with the promoted apps com.main, com.a, com.b, com.c;
/// no server. A scene with a camera and the standard back-key route is open.
class CrosspromoFixture : public plexa_test::PlexaSdkFixture {
 protected:
  // Chooses which parental control Start installs; with None the taps go straight through to the
  // store.
  enum class Gate { None, Math };

  // The forced-on switch is static and would carry over into the next test, so it is cleared
  // before the base class tears down.
  void TearDown() override {
    *services::ParentalControlSettings::IsParentalControlForcedOn = false;
    PlexaSdkFixture::TearDown();
  }

  /// `more` adds bindings of the test's own.
  void Start(Gate gate = Gate::None, const std::function<void(di::Container&)>& more = {}) {
    // Must come before StartSdk: the binding of the ad view looks its template up by path and
    // dereferences the result.
    content::RegisterCrosspromoContent();
    *services::ParentalControlSettings::IsParentalControlForcedOn = gate != Gate::None;
    StartSdk(false, [&](di::Container& c) {
      c.BindInterfacesAndSelfTo<core::AppTimeCounterService>().FromNewComponentOnNewGameObject("AppTimeCounterService").AsSingle();
      c.BindInterfacesAndSelfTo<plexa::CrosspromoController>().FromNewComponentOnNewGameObject("CrosspromoController").AsSingle();
      c.Bind<plexa::CrosspromoLoadersFactory>().AsSingle();
      c.BindInterfacesAndSelfTo<plexa::CrosspromoLoadManager>().FromNewComponentOnNewGameObject("CrosspromoLoadManager").AsSingle();
      c.Bind<plexa::CrosspromoAdsViewController>()
          .FromComponentInNewPrefab(*engine::Templates::Find(content::kCrosspromoAdsViewPath))
          .AsSingle();
      // Hands out the ad view bound above under the id that the back-key controller looks for,
      // instead of making a second view.
      c.Bind<core::IBackButtonListiner>()
          .WithId(ui::BackButtonController::CrosspromoAdViewId)
          .FromResolve<plexa::CrosspromoAdsViewController>()
          .AsSingle();
      c.BindInterfacesAndSelfTo<plexa::BigIconController>().AsSingle();
      // Bound by address, so the counts that the code under test changes are those the test reads
      // from the member.
      c.Bind<plexa::IBannerPauseLock>().FromInstance(&pause).AsSingle();
      c.Bind<services::IParentalControlShowMode>()
          .To<plexa::PlexaParentalControl>()
          .WithId(services::ParentalControlShowMode::Plexa)
          .AsSingle();
      if (gate == Gate::Math)
        services::ParentalControlInstaller<services::MathParentalControl>::Install(c);
      else
        services::ParentalControlInstaller<services::WithoutParentalControl>::Install(c);
      // Runs after the fixture's own bindings, so the test's additions can build on them.
      if (more) more(c);
    });
    // The scene is registered first and then loaded by name; its installer adds the back-key route
    // that Back() relies on.
    world->RegisterScene("Crosspromo", [](engine::SceneBuilder& b) {
      auto* camera = engine::GameObject::Create("SceneCamera");
      camera->transform().SetLocalPosition({0, 0, -10});
      camera->AddComponent<engine::Camera>()->orthographicSize = 5;
      b.AddInstaller([](di::Container& c) { ui::BackButtonInstaller().InstallBindings(c); });
    });
    world->LoadScene("Crosspromo");
    auto& c = world->projectContainer();
    // These pointers are borrowed from the project container and are null until Start has run.
    view = &c.Resolve<plexa::CrosspromoAdsViewController>();
    controller = &c.Resolve<plexa::CrosspromoController>();
    manager = &c.Resolve<plexa::CrosspromoLoadManager>();
    holder->SetPlatform(plexa::Platform::Android);
    holder->SetBundleId(kBundleId);
    holder->SetPlatformData(plexa::PlexaJson::Read<plexa::PlatformData>(
        R"({"CategoriesData":[{"CategoryId":"kids","AppsList":[{"BundleId":"com.example.app"},{"BundleId":"com.main"},
            {"BundleId":"com.a"},{"BundleId":"com.b"},{"BundleId":"com.c"}]}]})"));
    Step();
  }

  // Kept apart from Start so that a test can also look at the state with the modules off.
  void ModulesOn() {
    holder->SetAppInfoData(plexa::PlexaJson::Read<plexa::AppInfoData>(
        R"({"MediationModulesStatuses":{"CrosspromoBackFill":true,"CrosspromoFeatured":true,"CrosspromoIcon":true}})"));
  }

  // The app is known to the load manager (through a cached information) with these media.
  void Cache(const std::string& id, std::vector<std::string> files) {
    core::FileManager::Save("PLEXA/Crosspromo/" + id + "/AppInfo.dat",
                            R"({"CommonInfo":{"BundleId":")" + id + R"(","StoreUrl":"market://details?id=)" + id +
                                R"("},"AppLocalizationData":{"Default":{"LanguageCode":"en","IconDesciption":"Play )" + id +
                                R"(!","BannerType":"Image"}}})");
    for (const std::string& f : files) {
      // Files with "Icon" in their name get 512 as the first size and others 64. The small icon
      // test depends on the 512 for its expected scale.
      const auto png = Png(f.find("Icon") != std::string::npos ? 512 : 64, 32);
      core::FileManager::SaveBytes("PLEXA/Crosspromo/" + id + "/" + f, png);
    }
    // Offline the information comes from its cache file.
    manager->AppInfos().AddToQueue(id, true);
    // The queue is worked off over time, so this waits until the manager knows the app; a test can
    // use it right after the call.
    Until([&] { return manager->GetAppInfo(id) != nullptr; }, 10);
  }

  // Writes the stored total directly, which spares the tests from playing through the 180 seconds.
  void SetPlayTime(float seconds) { engine::PlayerPrefs::SetFloat(core::AppTimeCounterService::kTotalSessionTimerKey, seconds); }

  // Returns the first living object of that name that is active along with its parents, or null.
  // Skipping inactive ones matters because names such as "CloseButton" occur in more than one
  // view.
  engine::GameObject* Find(const std::string& name) const {
    for (auto* go : world->AllObjects())
      if (go->alive() && go->name == name && go->activeInHierarchy()) return go;
    return nullptr;
  }
  // A player's tap at the centre of a canvas button of the ad view; true when it clicked.
  bool TapCanvas(const std::string& name) {
    engine::GameObject* go = Find(name);
    auto* rect = go ? go->GetComponent<canvas::RectTransform>() : nullptr;
    auto* button = go ? go->GetComponent<canvas::Button>() : nullptr;
    if (!rect || !button) return false;
    const engine::Rect r = rect->ScreenRect();
    bool clicked = false;
    // Listens just for this tap. The connection is declared after the flag it writes to, so it is
    // destroyed first.
    engine::Connection c = button->onClick.Subscribe([&] { clicked = true; });
    // The tap goes in at a screen position rather than by calling the button's event, so the
    // result tells whether input really reached the button.
    engine::TapAt(*world, {r.x + r.width / 2, r.y + r.height / 2});
    return clicked;
  }
  // A player's tap on a scene object, such as an icon.
  bool Tap(const engine::GameObject& go) { return engine::Tap(*world, go); }
  // The back key, through the scene's back-key route.
  void Back() { engine::PressBack(*world); }
  // Copies the texts of one log category in order, which lets a test compare the whole sequence at
  // once.
  static std::vector<std::string> Trace(const char* category) {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines(category)) out.push_back(l.text);
    return out;
  }

  // The container holds this object's address, so it has to be a member that lasts as long as the
  // test.
  RecordingPause pause;
  plexa::CrosspromoAdsViewController* view = nullptr;
  plexa::CrosspromoController* controller = nullptr;
  plexa::CrosspromoLoadManager* manager = nullptr;
};

}  // namespace crosspromo_test

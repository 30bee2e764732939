/*
 * Starts a complete app for each test and offers helpers to load scenes, open popups, tap objects
 * and play out a rewarded ad. SetUp registers the content, then builds a project container that
 * mixes the app's own installers with fakes held as fixture members. A derived fixture adds
 * bindings through BindMore, which runs inside that build. Because the fakes are bound by address,
 * a test steers the app by setting their fields or raising their events. Load, Open and
 * WatchRewarded also advance the world, so what they set going has had time to run when they
 * return.
 */
#pragma once
// The order road's scenes and popups as the app builds them, over stand-ins the test drives:
// content switches, the monetisation type, a scripted ad provider and an analytics sink
// that keeps what it was sent.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "content/LoadscreenContent.h"
#include "content/PopupContent.h"
#include "content/Scenes.h"
#include "core/DeviceInfo.h"
#include "core/InternetConnectionInstaller.h"
#include "core/LevelChanger.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "delivery/CharacterConfigHolder.h"
#include "delivery/ClientConfigHolder.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/PatternsConfigHolder.h"
#include "factory/StaticData.h"
#include "factory/StrewsConfigHolder.h"
#include "physics/InputDriver.h"
#include "plexa/IMonetizationController.h"
#include "services/AnalyticsInstaller.h"
#include "services/IAnalyticsService.h"
#include "support/WorldFixture.h"
#include "ui/AndroidSystemDialogService.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/InternetConnection.h"
#include "ui/LocalizationInstaller.h"
#include "ui/PopupManager.h"
#include "ui/SoundInstaller.h"
#include "ui/SoundManager.h"

namespace delivery_tests {

using testing_support::FakeMonetization;

/// Keeps every event as "name key=value" and every user property as "property=value".
class RecordingAnalytics : public services::IAnalyticsService {
 public:
  using Interfaces = di::Interfaces<services::IAnalyticsService, di::IInitializable>;
  std::string Name() const override { return "Recording"; }
  std::string Version() const override { return ""; }
  void Initialize() override {}
  // Reports ready from the start, since Initialize has nothing to do; events are kept from the
  // first call on.
  bool IsInitialized() const override { return true; }
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  // The strings passed along are dropped; just the name is kept.
  void LogEvent(std::string_view name, const std::vector<std::string>&) override { events.emplace_back(name); }
  // Only parameters that hold a string reach the line; values of other types are left out, so
  // searching for them with Sent finds nothing. An event "show" with id "a" and a numeric n of 3
  // is kept as "show id=a".
  void LogEvent(std::string_view name, const services::AnalyticsParameters& parameters) override {
    std::string line(name);
    for (const auto& [key, value] : parameters)
      if (const auto* text = std::get_if<std::string>(&value)) line += " " + key + "=" + *text;
    events.push_back(line);
  }
  // The property is written as the number of its enum value, so value 3 set to "x" is kept as
  // "3=x".
  void SetUserProperty(core::AnalyticsUserPropertyId property, std::string_view value) override {
    properties.push_back(std::to_string(static_cast<int>(property)) + "=" + std::string(value));
  }
  // Matches any part of a kept line, so "id=1" is also found in "id=12"; pass enough text to be
  // unambiguous.
  bool Sent(const std::string& part) const {
    for (const auto& e : events)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }
  // Grows in the order of sending and is not emptied here, so a later check also sees earlier
  // events unless the test clears it.
  std::vector<std::string> events;
  std::vector<std::string> properties;
};

class DeliveryFixture : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    // The base set-up must come first, because StartApp works on the world.
    WorldFixture::SetUp();
    StartApp();
  }

  /// The content and the services of a run of the app.
  void StartApp() {
    // Registered before the container is built: the bindings below look templates up by path, and
    // the one for the popup manager dereferences the result straight away.
    content::RegisterContent(*world);
    world->BuildProjectContainer([this](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<ui::ISystemDialogService>().To<ui::AndroidSystemDialogService>().AsSingle();
      c.Bind<core::IContentService>().FromInstance(&contentService);
      c.Bind<plexa::IMonetizationController>().FromInstance(&monetization);
      c.BindInterfacesAndSelfTo<core::DeviceInfo>().AsSingle();
      core::InternetConnectionInstaller<ui::InternetConnection>::Install(c);
      core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, engine::Templates::Find(content::kLoadscreenPath));
      // NonLazy has the manager created with the container instead of at the first Resolve, so its
      // camera object exists before a test opens a popup.
      c.Bind<ui::PopupManager>().FromComponentInNewPrefab(*engine::Templates::Find(content::kPopupsCameraPath)).AsSingle().NonLazy();
      ui::SoundInstaller::Install(c);
      ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
      // The scripted provider sits beneath the app's own advertisement controller, so events
      // raised on it pass through the real handling.
      c.Bind<ads::IAdBehavior>().FromInstance(&provider);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
      services::AnalyticsInstaller::Install<RecordingAnalytics>(c);
      c.Bind<delivery::CharacterConfigHolder>().FromResource(delivery::CharacterConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::ColorsConfigHolder>().FromResource(factory::ColorsConfigHolder::ResourcePath).AsSingle();
      c.Bind<delivery::ClientConfigHolder>().FromResource(delivery::ClientConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::DecorsConfigHolder>().FromResource(factory::DecorsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::FormsConfigHolder>().FromResource(factory::FormsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::StrewsConfigHolder>().FromResource(factory::StrewsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::PatternsConfigHolder>().FromResource(factory::PatternsConfigHolder::ResourcePath).AsSingle();
      // Called while the container is still being filled, so what a derived fixture binds here is
      // known before StartApp resolves anything.
      BindMore(c);
    });
    // The container creates the recorder, so its address is fetched after the build. Calling
    // StartApp again refreshes the pointer; a copy kept from before would still refer to the
    // earlier recorder.
    analytics = &Resolve<RecordingAnalytics>();
  }

  /// Further project bindings of a test.
  virtual void BindMore(di::Container&) {}

  // Looks in the project container, so a type bound just for a scene is not reached this way.
  template <class T>
  T& Resolve() { return world->projectContainer().Resolve<T>(); }
  ui::PopupManager& Popups() { return Resolve<ui::PopupManager>(); }
  delivery::ClientConfigHolder& Clients() { return Resolve<delivery::ClientConfigHolder>(); }
  delivery::CharacterConfigHolder& Deliverers() { return Resolve<delivery::CharacterConfigHolder>(); }
  // Gives an empty string while no scene is active.
  std::string Scene() const { return world->activeScene() ? world->activeScene()->name() : ""; }

  /// Loads a scene by name and lets its first frames run.
  void Load(const std::string& scene) {
    world->LoadScene(scene);
    Step(2);
  }
  /// Opens a popup in the current scene and waits until it has shown.
  void Open(ui::PopupId id) {
    Popups().ShowPopup(id);
    Advance(0.6);
  }
  /// The live object of that name (a template's copy too).
  engine::GameObject* Find(const std::string& name) {
    // The first match in the world's order wins, so objects sharing a name cannot be told apart
    // here. Destroyed objects are skipped, but inactive ones are still returned.
    for (engine::GameObject* go : world->AllObjects())
      if (go->alive() && (go->name == name || go->name == name + "(Clone)")) return go;
    return nullptr;
  }
  void TapOn(const std::string& name) {
    engine::GameObject* go = Find(name);
    // A failed ASSERT leaves just this helper: the test is marked as failed yet carries on after
    // the call.
    ASSERT_NE(go, nullptr) << name;
    engine::Tap(*world, *go);
  }
  /// A rewarded ad whose reward carries the tag, then its close, as the provider reports them.
  void WatchRewarded(const std::string& tag) {
    provider.reward.Raise("AdMob<1>", tag);
    provider.closed.Raise("AdMob<1>", ads::AdType::Rewarded);
    // Two frames let work that the handlers put off run before the caller checks the outcome.
    Step(2);
  }

  testing_support::RecordingDebugService debug;
  testing_support::FakeContentService contentService;
  FakeMonetization monetization;
  testing_support::FakeAdBehavior provider;
  // Null until StartApp has run; the container owns the object.
  RecordingAnalytics* analytics = nullptr;
};

}  // namespace delivery_tests

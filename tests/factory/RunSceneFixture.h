#pragma once
// A factory scene as the app builds it, over recording stand-ins for the services around it,
// and a scriptable phase for driving runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "content/FactoryPhases.h"
#include "content/FactoryScene.h"
#include "content/FactoryTemplates.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "factory/BaseStepData.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/PatternsConfigHolder.h"
#include "factory/StrewsConfigHolder.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePhaseBehavior.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/StaticData.h"
#include "factory/TaskData.h"
#include "physics/InputDriver.h"
#include "plexa/IMonetizationController.h"
#include "services/AnalyticsInstaller.h"
#include "core/IInternetConnection.h"
#include "services/IAnalyticsService.h"
#include "support/SwitchableInternet.h"
#include "support/WorldFixture.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace factory_run_tests {

/// What the player hears, one line per request: "sfx key", "voice key", "music key".
class HeardSounds : public ui::SoundManager {
 public:
  void Awake() override {}
  ui::SoundItemPoolObject* PlaySfx(const std::string& key, const std::string&, Callback, bool, bool) override {
    heard.push_back("sfx " + key);
    return nullptr;
  }
  ui::SoundItemPoolObject* PlayVoice(const std::string& key, const std::string&, Callback, Callback) override {
    heard.push_back("voice " + key);
    if (onVoice) onVoice(key);
    return nullptr;
  }
  ui::SoundItemPoolObject* PlayMusic(const std::string& key) override {
    heard.push_back("music " + key);
    return nullptr;
  }
  std::vector<std::string> Voices() const {
    std::vector<std::string> out;
    for (const auto& h : heard)
      if (h.rfind("voice ", 0) == 0) out.push_back(h.substr(6));
    return out;
  }
  std::vector<std::string> heard;
  /// Runs as a voice is asked for.
  std::function<void(const std::string&)> onVoice;
};

/// Records the popups asked for; the stack stays empty.
class AskedPopups : public ui::PopupManager {
 public:
  void Inject(di::Container&) override {}
  void ShowPopup(ui::PopupId popupId, Callback, ui::PopupArgs) override { asked.push_back(popupId); }
  std::vector<ui::PopupId> asked;
};

using testing_support::FakeMonetization;

using FakeInternet = testing_support::SwitchableInternet;

/// The analytics events as sent, one text parameter value each.
class SentEvents : public services::IAnalyticsService {
 public:
  using Interfaces = di::Interfaces<services::IAnalyticsService, services::IVersionHolder, di::IInitializable>;
  std::string Name() const override { return "Sent"; }
  std::string Version() const override { return ""; }
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void LogEvent(std::string_view) override {}
  void LogEvent(std::string_view, const std::vector<std::string>&) override {}
  void LogEvent(std::string_view, const services::AnalyticsParameters& parameters) override {
    for (const auto& [key, value] : parameters)
      if (const auto* text = std::get_if<std::string>(&value)) values.push_back(*text);
  }
  void SetUserProperty(core::AnalyticsUserPropertyId, std::string_view) override {}
  std::vector<std::string> values;
};

/// A phase that takes `enterTime` to enter, shows the next-step button once working (when
/// asked), counts colour choices made while it may act, and takes `exitTime` to exit.
class TestPhase : public factory::FactoryGamePhaseBehavior {
 public:
  float enterTime = 0.2f;
  float exitTime = 0.2f;
  bool showsNextButton = true;
  /// When set, the next-step click only counts here and does not end the phase.
  bool keepOnNext = false;
  std::function<void(TestPhase&)> onEnter;

  int goToNextCalls = 0;
  std::vector<int> chosenColors;

  void GoToNext() override {
    ++goToNextCalls;
    if (!keepOnNext) FactoryGamePhaseBehavior::GoToNext();
  }

 protected:
  engine::Routine OnEnter() override {
    if (auto* panel = ColorPanel())
      _choice = panel->OnChooseColor().Subscribe([this](int id) {
        if (IsWorking()) chosenColors.push_back(id);
      });
    if (onEnter) onEnter(*this);
    co_await engine::WaitForSeconds(enterTime);
    if (showsNextButton)
      if (auto* button = factory::FactoryGoToNextPhaseButton::Instance()) button->Show(0);
  }
  engine::Routine OnExit() override {
    if (auto* button = factory::FactoryGoToNextPhaseButton::Instance()) button->Hide();
    co_await engine::WaitForSeconds(exitTime);
    _choice.Disconnect();
  }

 private:
  static factory::FactoryGamePanelColor* ColorPanel() {
    auto* go = engine::GameObject::Find("ColorsPanel");
    return go ? go->GetComponent<factory::FactoryGamePanelColor>() : nullptr;
  }
  engine::Connection _choice;
};

inline std::shared_ptr<const factory::TaskData> OrderOf(const std::vector<factory::FactoryGamePhase>& phases) {
  factory::TaskData::StepList steps;
  for (auto p : phases) steps.push_back(std::make_shared<factory::BaseStepData>(p));
  return std::make_shared<factory::TaskData>(std::move(steps), factory::TaskType::ads, -1);
}

inline std::vector<factory::FactoryGamePhase> AllPhases() {
  std::vector<factory::FactoryGamePhase> all;
  for (int i = 0; i <= 13; ++i) all.push_back(static_cast<factory::FactoryGamePhase>(i));
  return all;
}

class RunSceneFixture : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
    factory::StaticData::Current().CurrentTaskData = OrderOf(AllPhases());
    content::RegisterFactoryTemplates();
    world->BuildProjectContainer([this](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      c.Bind<plexa::IMonetizationController>().FromInstance(&monetization);
      c.Bind<ads::IAdBehavior>().FromInstance(&provider);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
      services::AnalyticsInstaller::Install<SentEvents>(c);
      c.Bind<core::IInternetConnection>().FromInstance(&internet);
      c.Bind<ui::SoundManager>().To<HeardSounds>().AsSingle();
      BindPopups(c);
      c.Bind<factory::ColorsConfigHolder>().FromResource(factory::ColorsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::DecorsConfigHolder>().FromResource(factory::DecorsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::FormsConfigHolder>().FromResource(factory::FormsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::StrewsConfigHolder>().FromResource(factory::StrewsConfigHolder::ResourcePath).AsSingle();
      c.Bind<factory::PatternsConfigHolder>().FromResource(factory::PatternsConfigHolder::ResourcePath).AsSingle();
    });
    sounds = static_cast<HeardSounds*>(&world->projectContainer().Resolve<ui::SoundManager>());
    popups = dynamic_cast<AskedPopups*>(&world->projectContainer().Resolve<ui::PopupManager>());
    events = &world->projectContainer().Resolve<SentEvents>();
  }
  /// The popup stack: by default a recorder of the popups asked for, whose stack stays empty.
  virtual void BindPopups(di::Container& c) { c.Bind<ui::PopupManager>().To<AskedPopups>().AsSingle(); }

  void TearDown() override {
    factory::StaticData::Current().CurrentTaskData.reset();
    WorldFixture::TearDown();
  }

  /// Loads the factory scene with one test phase per value given; `extra` adds objects.
  void Load(const std::vector<factory::FactoryGamePhase>& phaseObjects,
            std::function<void(engine::SceneBuilder&)> extra = {}) {
    world->RegisterScene("Factory", [this, phaseObjects, extra](engine::SceneBuilder& b) {
      content::BuildFactoryScene(b);
      auto* controller = engine::GameObject::Find(content::kFactoryControllerName)
                             ->GetComponent<factory::FactoryGameConroller>();
      phases.clear();
      // Unless asked, only the test phases run. Without the real dough cooking the cake
      // starts as that phase leaves it.
      if (!keepScenePhases) controller->_phases.clear();
      const auto& order = factory::StaticData::Current().CurrentTaskData;
      if (!keepScenePhases || !order || !order->GetStepData<factory::BaseStepData>(factory::FactoryGamePhase::doughCooking)) {
        auto* doughRoot = engine::GameObject::Find(content::kFactoryDoughRootName);
        auto* cakeRoot = engine::GameObject::Find(content::kFactoryCakeRootName);
        if (doughRoot && cakeRoot) {
          doughRoot->transform().SetParent(&cakeRoot->transform(), false);
          doughRoot->transform().SetLocalPosition({});
        }
      }
      for (auto p : phaseObjects) {
        auto* go = engine::GameObject::Create("Phase " + std::to_string(static_cast<int>(p)));
        auto* phase = go->AddComponent<TestPhase>();
        phase->_phase = p;
        // Ahead of the scene's own phases, so a test phase stands in for a real one.
        controller->_phases.emplace(controller->_phases.begin() + static_cast<long>(phases.size()), phase);
        phases.push_back(phase);
      }
      if (extra) extra(b);
    });
    world->LoadScene("Factory");
    Step();
  }

  factory::FactoryGameConroller& Controller() { return *factory::FactoryGameConroller::Instance(); }
  factory::FactoryGoToNextPhaseButton& NextButton() { return *factory::FactoryGoToNextPhaseButton::Instance(); }

  /// Waits until the button can be pressed, then taps it as a player would.
  void PressNext(double maxSeconds = 5) {
    ASSERT_TRUE(world->AdvanceUntil([this] { return NextButton().IsReady(); }, maxSeconds));
    ASSERT_TRUE(engine::Tap(*world, NextButton().gameObject()));
  }

  testing_support::RecordingDebugService debug;
  testing_support::FakeContentService content;
  FakeMonetization monetization;
  FakeInternet internet;
  SentEvents* events = nullptr;
  testing_support::FakeAdBehavior provider;
  HeardSounds* sounds = nullptr;
  AskedPopups* popups = nullptr;
  std::vector<TestPhase*> phases;
  /// Keeps the scene's own phase objects behind the test phases.
  bool keepScenePhases = false;
};

}  // namespace factory_run_tests

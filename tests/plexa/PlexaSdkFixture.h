#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FixedLanguage.h"
#include "core/Base64.h"
#include "core/FileManager.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "net/Web.h"
#include "plexa/Consts.h"
#include "plexa/MonetizationInstaller.h"
#include "plexa/PlexaController.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/PlexaWebLoader.h"
#include "support/LoopbackServer.h"
#include "support/TimingScale.h"
#include "support/WorldFixture.h"

namespace plexa_test {

/// A world with the services SDK's bindings as its installer makes them, this app's identifier
/// "com.example.app", raw language "en", and time-outs of a few seconds. `root` points the SDK at a server
/// (empty: no server is known).
class PlexaSdkFixture : public testing_support::WorldFixture {
 protected:
  static constexpr const char* kBundleId = "com.example.app";

  void SetUp() override {
    WorldFixture::SetUp();
    savedIdentifier_ = engine::Settings::Get().identifier;
    engine::Settings::Get().identifier = kBundleId;
    net::Urls::Reset();
  }
  void TearDown() override {
    net::Urls::Reset();
    engine::Settings::Get().identifier = savedIdentifier_;
    WorldFixture::TearDown();
  }

  void SetRoot(const std::string& root) { net::Urls::Set(plexa::Consts::RootUrlSettingName, root); }

  /// Binds the SDK; with `withController` its controller starts the cascade at once.
  void StartSdk(bool withController = true, const std::function<void(di::Container&)>& more = {}) {
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<ui::ILocalizationController>().FromInstance(&language);
      c.Bind<plexa::PlexaDataHolder>().AsSingle();
      c.Bind<plexa::PlexaWebLoader>().FromNewComponentOnNewGameObject("PlexaWebLoader").AsSingle();
      if (withController)
        c.BindInterfacesAndSelfTo<plexa::PlexaController>()
            .FromNewComponentOnNewGameObject("PlexaController")
            .AsSingle()
            .WithExecutionOrder(plexa::PlexaController::ExecutionOrder);
      c.Bind<plexa::PlexaLoadersFactory>().AsSingle();
      plexa::MonetizationInstaller::Install(c);
      if (more) more(c);
    });
    auto& c = world->projectContainer();
    holder = &c.Resolve<plexa::PlexaDataHolder>();
    webLoader = &c.Resolve<plexa::PlexaWebLoader>();
    factory = &c.Resolve<plexa::PlexaLoadersFactory>();
    // Short enough for a test, long enough for a loopback answer on a busy machine;
    // the time-out tests shorten them further.
    webLoader->requestTimeout = ScaledSeconds(3);
    webLoader->assetBundleRequestTimeout = ScaledSeconds(3);
  }

  /// Steps until the predicate holds (real time: sockets).
  bool Until(const std::function<bool()>& done, double wallSeconds = 5) { return StepWorldUntil(*world, done, wallSeconds); }

 public:
  /// The decoded text of a cache file; none when it does not exist.
  static std::optional<std::string> CacheText(const std::string& path) {
    if (!core::FileManager::IsFileExists(path)) return std::nullopt;
    return core::FileManager::Load(path);
  }
  /// The raw bytes of a cache file as stored; empty when missing.
  static std::string CacheRaw(const std::string& path) {
    return engine::Files::ReadText(engine::Files::CachePath() / path).value_or("");
  }
  static void WriteCacheRaw(const std::string& path, const std::string& raw) {
    engine::Files::WriteAtomic(engine::Files::CachePath() / path, std::string_view(raw));
  }

  /// The 'plexa' trace lines so far.
  static std::vector<std::string> PlexaLines() {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines("plexa")) out.push_back(l.text);
    return out;
  }
  /// The URLs of the 'web' GET lines so far.
  static std::vector<std::string> Gets() {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines("web"))
      if (l.text.rfind("GET ", 0) == 0) out.push_back(l.text.substr(4));
    return out;
  }

 protected:
  FixedLanguage language;
  plexa::PlexaDataHolder* holder = nullptr;
  plexa::PlexaWebLoader* webLoader = nullptr;
  plexa::PlexaLoadersFactory* factory = nullptr;

 private:
  std::string savedIdentifier_;
};

}  // namespace plexa_test

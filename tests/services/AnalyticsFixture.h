#pragma once
#include <string>
#include <vector>

#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "plexa/IMonetizationController.h"
#include "sdk/Analytics.h"
#include "sdk/DeviceLocale.h"
#include "services/AnalyticsInstaller.h"
#include "services/AnalyticsSdkService.h"
#include "support/WorldFixture.h"

namespace testing_support {

// A monetization source that changes only when the test says so.
class FakeMonetizationController : public plexa::IMonetizationController {
 public:
  engine::Sink<> OnMonetizationTypeUpdated() override { return engine::Sink<>(updated_); }
  plexa::MonetizationType MonetizationType() const override { return type; }
  // Ignored, so a forced type never alters what MonetizationType returns.
  void SetForcedType(plexa::MonetizationType) override {}
  void Arrive(plexa::MonetizationType t) {
    // Stored before the event is raised, so a listener that asks for the type sees the new one.
    type = t;
    updated_.Raise();
  }
  plexa::MonetizationType type = plexa::MonetizationType::Unknown;

 private:
  engine::Event<> updated_;
};

/// The analytics as the app binds them, over the SDK stand-in, beside a real ad facade whose
/// provider the test drives.
class AnalyticsFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    sdk::Analytics::Reset();
    // The start-up check answers at once unless a test says otherwise.
    sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Inline);
  }
  void TearDown() override {
    sdk::Analytics::Reset();
    sdk::DeviceLocale::Reset();
    WorldFixture::TearDown();
  }

  // Not called by SetUp, so a test can prepare the doubles first. The container is given the
  // fixture's own members.
  void Build() {
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      c.Bind<plexa::IMonetizationController>().FromInstance(&monetization);
      c.Bind<ads::IAdBehavior>().FromInstance(&provider);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
      services::AnalyticsInstaller::Install<services::AnalyticsSdkService>(c);
    });
    sender = &world->projectContainer().Resolve<services::BaseEventsSender>();
  }

  /// The game events the SDK received, as "{key}={value}".
  static std::vector<std::string> GameEvents() {
    std::vector<std::string> out;
    for (const auto& e : sdk::Analytics::Events()) {
      if (e.name != "MIRABOLT_ANALYTICS") continue;
      std::string text;
      for (const auto& p : e.params) {
        // Several parameters are joined by commas, as in "a=1,b=2".
        text += text.empty() ? "" : ",";
        // Throws if a parameter is not text, so game events must carry strings only.
        text += p.name + "=" + std::get<std::string>(p.value);
      }
      out.push_back(text);
    }
    return out;
  }

  RecordingDebugService debug;
  FakeContentService content;
  FakeMonetizationController monetization;
  FakeAdBehavior provider;
  services::BaseEventsSender* sender = nullptr;
};

}  // namespace testing_support

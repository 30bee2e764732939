#include <gtest/gtest.h>

#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/WithOutConsent.h"
#include "ads/AdsTestDoubles.h"
#include "engine/Prefs.h"
#include "support/WorldFixture.h"

namespace {

class ConsentTest : public testing_support::WorldFixture {};

TEST_F(ConsentTest, TheStoreBoundAtStartKnowsTheAnswerIsNoConsent) {
  testing_support::RecordingDebugService debug;
  testing_support::FakeContentService content;
  world->BuildProjectContainer([&](di::Container& c) {
    c.Bind<core::IDebugService>().FromInstance(&debug);
    c.Bind<core::IContentService>().FromInstance(&content);
    ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
  });
  // Stored answers of a store that asks are ignored.
  engine::PlayerPrefs::SetInt("APPODEAL_CONSENT_EXISTS", 1);
  engine::PlayerPrefs::SetInt("APPODEAL_CONSENT_RESULT", 1);

  auto& consent = world->projectContainer().Resolve<ads::IAskForConsent>();
  int answers = 0;
  auto connection = consent.OnConsentAnswer().Subscribe([&](bool) { ++answers; });
  EXPECT_TRUE(consent.ConsentExists());
  EXPECT_FALSE(consent.ConsentResult());

  consent.SetConsentResult(true);
  consent.ClearValues();
  EXPECT_TRUE(consent.ConsentExists());
  EXPECT_FALSE(consent.ConsentResult());
  EXPECT_EQ(answers, 0);
}

}  // namespace

/*
 * Exercises the two consent stores behind the same questions, whether an answer exists and what it
 * is. The store bound by the installer is tested through the container and gives a fixed reply
 * whatever is stored or set. The asking store is built by hand with only an age source injected,
 * and its reply is worked out from age, device region and stored answer. Both tests also watch the
 * answer event, which fires for the asking store only.
 */
#include <gtest/gtest.h>

#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/AskForConsent.h"
#include "core/COPPA.h"
#include "sdk/DeviceLocale.h"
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

  // Resolved after the stored values are written, so they are there for the store to read, and it
  // must still report a settled no.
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

// The store of a build that asks: age first, then region, then the stored answer.
TEST_F(ConsentTest, TheAskingStoreDecidesByAgeRegionAndStoredAnswer) {
  struct Case {
    const char* name;
    int age;  // 0: none stored
    const char* locale;
    bool answer;         // SetConsentResult before reading, when `answered`
    bool answered;
    bool exists, result;
  };
  // The first row shows that below 16 the matter counts as settled with a no, even over a stored
  // yes, while at 16 the question is open until answered. Outside the asking regions, as with
  // ja-JP or a locale without a region, consent exists and is true with nothing stored.
  const Case cases[] = {
      {"young in FR, even after a yes", 15, "fr-FR", true, true, true, false},
      {"16 in FR, nothing stored", 16, "fr-FR", false, false, false, false},
      {"16 in FR, answered no", 16, "fr-FR", false, true, true, false},
      {"30 in DE, answered yes", 30, "de-DE", true, true, true, true},
      {"no age in JP", 0, "ja-JP", false, false, true, true},
      {"GR asks", 30, "el-GR", false, false, false, false},
      {"no region", 30, "en", false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the previous row's answer, so it has to come before this row's age and answer are set.
    engine::PlayerPrefs::DeleteAll();
    ASSERT_TRUE(sdk::DeviceLocale::Set(c.locale));
    core::COPPA coppa;
    if (c.age) coppa.SetAge(c.age);
    di::Container container;
    container.Bind<core::COPPA>().FromInstance(&coppa);
    ads::AskForConsent consent;
    consent.Inject(container);
    std::vector<bool> answers;
    auto connection = consent.OnConsentAnswer().Subscribe([&](bool a) { answers.push_back(a); });
    if (c.answered) consent.SetConsentResult(c.answer);
    EXPECT_EQ(consent.ConsentExists(), c.exists);
    EXPECT_EQ(consent.ConsentResult(), c.result);
    // The event carries the answer as given, not the resulting verdict: the first row hears true
    // although ConsentResult is false. Rows without an answer hear nothing.
    EXPECT_EQ(answers, c.answered ? std::vector<bool>{c.answer} : std::vector<bool>{});
  }
  // Forgetting the answer in DE at 30 asks again.
  ASSERT_TRUE(sdk::DeviceLocale::Set("de-DE"));
  core::COPPA coppa;
  coppa.SetAge(30);
  di::Container container;
  container.Bind<core::COPPA>().FromInstance(&coppa);
  ads::AskForConsent consent;
  consent.Inject(container);
  consent.SetConsentResult(true);
  EXPECT_TRUE(consent.ConsentExists());
  // Age and region still call for a question, so with the stored answer gone ConsentExists falls
  // back to false.
  consent.ClearValues();
  EXPECT_FALSE(consent.ConsentExists());
}

}  // namespace

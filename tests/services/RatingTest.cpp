/*
 * Covers the request for a rating and the services around it: when the request is due, what each
 * smile leads to, how feedback turns into a mail link, the reminders, the link buttons and the
 * analytics timers. Build() puts the real services into one container with doubles for the
 * internet, popups and texts. A click then runs through a popup or button into a controller and
 * ends in an opened address, an offline dialog, a stored flag or an analytics event, which the
 * tests read back. Preferences hold the cake count, the last count offered and the voted flag, and
 * these together decide whether the request is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CakeCount.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "kit/Label.h"
#include "sdk/LocalNotifications.h"
#include "sdk/StoreReview.h"
#include "services/AnalyticsTimeRanges.h"
#include "services/AnalyticsAdvanceEventsTimers.h"
#include "services/AuthorsListHolder.h"
#include "services/BaseFeedbackButon.h"
#include "services/BaseRatePopup.h"
#include "services/FeedbackController.h"
#include "services/FeedbackInstaller.h"
#include "services/FeedbackRequestChecker.h"
#include "services/LocalPushNotificationInstaller.h"
#include "services/OpenUrlButton.h"
#include "services/PopupRate.h"
#include "services/PopupRateSmileButton.h"
#include "services/PrivacyPolicyUrlButton.h"
#include "services/PushController.h"
#include "services/PushRequestChecker.h"
#include "services/RateController.h"
#include "services/RateInstaller.h"
#include "services/RatePage.h"
#include "services/RateRequestChecker.h"
#include "services/WithoutParentalControl.h"
#include "services/AnalyticsFixture.h"
#include "services/RatingTestDoubles.h"

namespace {

using testing_support::KeyTexts;
using testing_support::RecordingPopupManager;
using testing_support::SwitchableInternet;

class RatingTest : public testing_support::AnalyticsFixture {
 protected:
  // The review switch is static and would outlive the test, so it is turned off here before the
  // fixture goes.
  void TearDown() override {
    *services::RateController::GoogleInappReviewActive = false;
    AnalyticsFixture::TearDown();
  }

  // Takes the place of the fixture's own Build(), with the popup, feedback, push and rating
  // services added.
  void Build() {
    auto* popupsObject = engine::GameObject::Create("Popups");
    popups = popupsObject->AddComponent<RecordingPopupManager>();
    world->BuildProjectContainer([&](di::Container& c) {
      // The doubles are bound by address, so a change a test makes after Build(), such as a new
      // build type or going offline, is seen by the services at once.
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      c.Bind<plexa::IMonetizationController>().FromInstance(&monetization);
      c.Bind<ads::IAdBehavior>().FromInstance(&provider);
      c.Bind<ui::ILocalizationController>().FromInstance(&texts);
      c.Bind<core::IInternetConnection>().FromInstance(&internet);
      c.Bind<ui::PopupManager>().FromInstance(popups);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
      services::AnalyticsInstaller::Install<services::AnalyticsSdkService>(c);
      services::LocalPushNotificationInstaller<services::PushController, services::PushRequestChecker>::Install(c);
      services::FeedbackInstaller<services::FeedbackController, services::FeedbackRequestChecker>::Install(c);
      services::RateInstaller::Install(c, false);
      c.BindInterfacesAndSelfTo<services::WithoutParentalControl>().AsSingle();
      c.BindInterfacesAndSelfTo<services::RateRequestChecker>().AsSingle();
    });
    // Fetched again on each Build(), because a test that restarts the world gets a new container
    // and the old pointers no longer apply.
    sender = &c().Resolve<services::BaseEventsSender>();
    checker = &c().Resolve<services::RateRequestChecker>();
  }
  di::Container& c() { return world->projectContainer(); }

  /// The rate popup as its template lays it out, injected as the popup manager would.
  services::PopupRate* MakePopupRate() {
    auto* root = engine::GameObject::Create("PopupRate");
    auto* window = engine::GameObject::Create("Window", &root->transform());
    auto* smiles = engine::GameObject::Create("Smiles", &window->transform());
    auto* form = engine::GameObject::Create("Feedback", &window->transform());
    form->SetActive(false);
    auto* text = engine::GameObject::Create("UserText", &form->transform());
    auto* send = engine::GameObject::Create("Send", &form->transform());
    // Starts at zero size. After a low smile opens the form, the button grows to its full scale of
    // 1.
    send->transform().SetLocalScale({0, 0, 0});
    auto* popup = root->AddComponent<services::PopupRate>();
    popup->_window = window;
    popup->_smilesParent = smiles;
    popup->_feedbackObject = form;
    popup->_userText = text->AddComponent<kit::Label>();
    popup->_sendFeedbackButton = send;
    // Rates run from 1 to 5 while the vector counts from 0, so smiles[4] is the rate of 5 and
    // smiles[2] the rate of 3.
    for (int r = 1; r <= 5; ++r) {
      auto* smile = engine::GameObject::Create("Smile" + std::to_string(r), &smiles->transform());
      auto* b = smile->AddComponent<services::PopupRateSmileButton>();
      b->_popupRate = popup;
      b->_rate = r;
      // The local object above is also named smiles and hides the member, so this-> is needed. The
      // list is not cleared here: a second popup in one test appends to it.
      this->smiles.push_back(b);
    }
    // Injected once the tree is complete, so that the smile buttons get their services together
    // with the popup.
    c().InjectGameObject(*root);
    return popup;
  }

  std::vector<std::string> RateEvents() {
    std::vector<std::string> out;
    for (const auto& e : GameEvents())
      if (e.rfind("CR_PUSH/RATE=", 0) == 0) out.push_back(e.substr(13));
    return out;
  }

  KeyTexts texts;
  SwitchableInternet internet;
  RecordingPopupManager* popups = nullptr;
  services::RateRequestChecker* checker = nullptr;
  std::vector<services::PopupRateSmileButton*> smiles;
};

TEST_F(RatingTest, TheRequestIsDueAtTwoSixAndTensOnceUntilThePlayerVoted) {
  Build();
  // The flag is stored under this exact key. With another key, players who have already voted
  // would be asked again.
  EXPECT_EQ(services::RateRequestChecker::VoteRequestSuccessKey(), "Q29tbW9uLlJhdGVSZXF1ZXN0U3VjY2Vzcw==");
  // 0 is a multiple of ten and still not due; 12 and 15 lie beyond ten but are no multiples of it.
  for (int count : {0, 1, 3, 12, 15}) {
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, count);
    EXPECT_FALSE(checker->RequestAvailable()) << count;
  }
  for (int count : {2, 6, 10, 20, 100}) {
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, count);
    // The call is not a plain query: when it answers true it also stores the count as offered.
    // That is why the same question one line later gets false.
    EXPECT_TRUE(checker->RequestAvailable()) << count;
    EXPECT_FALSE(checker->RequestAvailable()) << count << " a second time";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Common.LastShowOnCycle", 0), count);
  }
  // 30 has not been offered yet, so the Premium build is the reason for the refusal here.
  engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 30);
  content.buildType = core::BuildType::Premium;
  EXPECT_FALSE(checker->RequestAvailable());
  content.buildType = core::BuildType::Freemium;
  // Back on Freemium, the voted flag alone is enough to block the request.
  engine::PlayerPrefs::SetInt(services::RateRequestChecker::VoteRequestSuccessKey(), 1);
  EXPECT_FALSE(checker->RequestAvailable());
}

TEST_F(RatingTest, AHappySmileGoesToTheStoreInsideTheTapAndOfflineShowsTheDialogButStillCountsAsVoted) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    Build();
    internet.online = online;
    auto* popup = MakePopupRate();
    popup->Show(ui::PopupData{}, {});
    // The rate of 5. No frame runs between the click and the checks, so the events, the flag, the
    // closing and the store page all have to happen inside the click.
    smiles[4]->SimulateClick();
    EXPECT_EQ(RateEvents(), (std::vector<std::string>{"Rate-Open", "Rate-Agree"}));
    EXPECT_TRUE(checker->VoteRequestSuccess());
    EXPECT_EQ(popups->closes, 1);
    if (online) {
      EXPECT_EQ(engine::Application::openedUrls(),
                std::vector<std::string>{"market://details?id=" + engine::Application::identifier()});
      EXPECT_FALSE(c().Resolve<services::RateController>().IsVotingAvailibale());
    } else {
      EXPECT_TRUE(engine::Application::openedUrls().empty());
      // Offline, the dialog takes the place of the store page, while the flag and the closed popup
      // are the same as online.
      EXPECT_EQ(internet.dialogs.size(), 1u);
    }
    // The loop plays both rounds inside one test, so the fixture's set-up does not run in between.
    // The recorded events, smiles and dialogs live outside the world and are cleared by hand, and
    // inline callbacks are selected again after the reset.
    Restart();
    sdk::Analytics::Reset();
    smiles.clear();
    internet.dialogs.clear();
    sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Inline);
  }
}

TEST_F(RatingTest, ALowSmileOpensTheFormWhoseMailSetsTheFlagOnlyOnline) {
  Build();
  engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 2);
  ASSERT_TRUE(checker->RequestAvailable());
  auto* popup = MakePopupRate();
  popup->Show(ui::PopupData{}, {});
  // The rate of 3 counts as low: the smiles give way to the feedback form and the popup stays
  // open.
  smiles[2]->SimulateClick();
  EXPECT_FALSE(popup->_smilesParent->activeSelf());
  EXPECT_TRUE(popup->_feedbackObject->activeSelf());
  // Long enough for the send button to finish growing.
  Advance(1.5);
  EXPECT_FLOAT_EQ(popup->_sendFeedbackButton->transform().localScale().x, 1.0f);
  EXPECT_EQ(popups->closes, 0);

  // Offline, sending changes nothing: no flag, no mail, and the popup stays open so that the
  // player can try again with the text kept.
  internet.online = false;
  popup->_userText->text = "slow";
  popup->SendFeedback();
  EXPECT_FALSE(checker->VoteRequestSuccess());
  EXPECT_EQ(popups->closes, 0);
  EXPECT_TRUE(engine::Application::openedUrls().empty());

  internet.online = true;
  popup->SendFeedback();
  EXPECT_TRUE(checker->VoteRequestSuccess());
  EXPECT_EQ(popups->closes, 1);
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  // The texts double leaves the key in place of a translation, so the subject begins with
  // Feedback.Mail.Rate.
  EXPECT_EQ(engine::Application::openedUrls()[0].rfind("mailto:support@example.com?subject=Feedback.Mail.Rate%20Candy%20", 0), 0u);
  // The player's text comes first in the body, and an escaped bar, %7C, separates it from what
  // follows.
  EXPECT_NE(engine::Application::openedUrls()[0].find("&body=slow%7C"), std::string::npos);
  // One refusal for the whole visit, although sending was tried twice.
  EXPECT_EQ(RateEvents(), (std::vector<std::string>{"Rate-Open", "Rate-Refuse"}));
}

TEST_F(RatingTest, ClosingStoresOnlyTheOfferedCountSoTheNextDueCountAsksAgain) {
  Build();
  engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 6);
  ASSERT_TRUE(checker->RequestAvailable());
  auto* popup = MakePopupRate();
  popup->Show(ui::PopupData{}, {});
  // Closing without a smile is logged as a refusal but does not count as a vote.
  popup->ClosePopup();
  EXPECT_EQ(RateEvents(), (std::vector<std::string>{"Rate-Open", "Rate-Refuse"}));
  EXPECT_FALSE(checker->VoteRequestSuccess());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(services::RateRequestChecker::VoteRequestSuccessKey()));
  // The offer at 6 was stored by RequestAvailable(), so 6 would not ask again; 10 is the next due
  // count and does.
  engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 10);
  EXPECT_TRUE(checker->RequestAvailable());
}

TEST_F(RatingTest, ThePageBasedPopupCountsOnlyTheFirstSmile) {
  Build();
  auto* root = engine::GameObject::Create("BaseRatePopup");
  // Inactive until its fields are set and injected, so the popup wakes up complete.
  root->SetActive(false);
  auto* page = engine::GameObject::Create("RatePage", &root->transform());
  auto* popup = root->AddComponent<services::BaseRatePopup>();
  popup->_window = root;
  popup->_ratePage = page->AddComponent<services::RatePage>();
  c().InjectGameObject(*root);
  root->SetActive(true);
  popup->_ratePage->RateResult(false);
  // The second result is the happy one and would lead to the store. As no page opens below, the
  // first result must have decided.
  popup->_ratePage->RateResult(true);
  Advance(1);
  EXPECT_FALSE(page->activeSelf());
  EXPECT_EQ(popups->closes, 0);
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  EXPECT_TRUE(RateEvents().empty());
}

TEST_F(RatingTest, TheReviewRoadFallsBackToTheStorePageAtEachFailingStep) {
  // The steps are tried in the order of these fields: platform, review request, launch. The first
  // that fails leads to the store page, and only the row where none fails leaves it unopened.
  struct Case {
    const char* name;
    engine::RuntimePlatform platform;
    bool requestOk, launchOk, storePage;
  };
  for (const Case& k : {Case{"not android", engine::RuntimePlatform::IPhonePlayer, true, true, true},
                        Case{"request fails", engine::RuntimePlatform::Android, false, true, true},
                        Case{"launch fails", engine::RuntimePlatform::Android, true, false, true},
                        Case{"review shown", engine::RuntimePlatform::Android, true, true, false}}) {
    SCOPED_TRACE(k.name);
    engine::Settings::Get().platform = k.platform;
    // The SDK answers from another thread here, so the controller has to bring the result back to
    // the main thread before it can act on it.
    sdk::StoreReview::SetCallbackMode(sdk::CallbackMode::Worker);
    sdk::StoreReview::SetRequestOutcome(k.requestOk);
    sdk::StoreReview::SetLaunchOutcome(k.launchOk);
    Build();
    auto& rate = c().Resolve<services::RateController>();
    *services::RateController::GoogleInappReviewActive = true;
    rate.RateNow();
    // Frames run on both sides of the wait: the first stretch lets the request get going,
    // WaitIdle() lets the SDK's thread finish, and the second stretch lets the main thread act on
    // the answer.
    Advance(1);
    sdk::StoreReview::WaitIdle();
    Advance(1);
    // Exactly one page per failing case, so a failure must not be handled twice.
    EXPECT_EQ(engine::Application::openedUrls().size(), k.storePage ? 1u : 0u);
    Restart();
    sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Inline);
  }
}

TEST(FeedbackMail, TheLinkEscapesEveryByteButTheUnreservedOnes) {
  // The characters &, ?, =, + and # have a meaning of their own in a link and would cut or change
  // the body if left as they are. A space becomes %20, not a plus sign. Each Cyrillic letter is
  // two bytes in UTF-8 and so becomes two escapes, as %D0%9F for the first one.
  const std::string body = "a b\nc&d?e=f+g#h Привет";
  EXPECT_EQ(services::FeedbackController::MailLink("help@example.com", "Hi there", body),
            "mailto:help@example.com?subject=Hi%20there&body=a%20b%0Ac%26d%3Fe%3Df%2Bg%23h%20"
            "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82");
  // The four marks at the start stay as they are; the brackets and the plus sign are escaped.
  EXPECT_EQ(services::FeedbackController::EscapeMailText("-_.~(UTC+00)"), "-_.~%28UTC%2B00%29");
}

TEST(FeedbackMail, TheDateCarriesTheWholeHoursOfTheOffset) {
  using namespace std::chrono;
  const auto utc = sys_days{year{2024} / 5 / 1} + hours{11} + minutes{3} + seconds{12};
  // The function gets a time that is already shifted, and uses the offset for the label alone. 330
  // minutes move 11:03:12 to 16:33:12, but the label shows the whole hours, 330 / 60 = 5, and
  // drops the half hour. Zero is written with a plus sign.
  for (auto [offset, text] : std::vector<std::pair<minutes, std::string>>{
           {minutes{180}, "2024-05-01 14:03:12 (UTC+03)"},
           {minutes{330}, "2024-05-01 16:33:12 (UTC+05)"},
           {minutes{-300}, "2024-05-01 06:03:12 (UTC-05)"},
           {minutes{0}, "2024-05-01 11:03:12 (UTC+00)"}})
    EXPECT_EQ(services::FeedbackController::FormatDate(utc + offset, offset), text);
}

TEST_F(RatingTest, TheFeedbackButtonMailsOnlineAndOnAndroidOnly) {
  Build();
  auto* go = engine::GameObject::Create("Feedback");
  auto* button = go->AddComponent<services::BaseFeedbackButon>();
  c().InjectGameObject(*go);

  // Offline, the click ends in the dialog and no mail is opened.
  internet.online = false;
  button->SimulateClick();
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  EXPECT_EQ(internet.dialogs, std::vector<core::LostInternetMessage>{core::LostInternetMessage::transition});

  internet.online = true;
  button->SimulateClick();
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  const std::string link = engine::Application::openedUrls()[0];
  // A raw space could break the link, and some programs read a plus sign as a space, so neither
  // may appear.
  EXPECT_EQ(link.find(' '), std::string::npos);
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_NE(link.find("Feedback.Mail.Feedback%20Candy%201.0.0%20RU"), std::string::npos);
  // The body lists device, connection, system, language and time, parted by escaped bars. The
  // comparison stops after the minutes, so the seconds do not matter.
  EXPECT_NE(link.find("%7CGeneric%20Android%20Phone%7CWi-Fi%7CAndroid%20OS%2013%20%2F%20API-33%7CRU%7C2026-03-01%2010%3A00%3A"),
            std::string::npos);

  engine::Settings::Get().platform = engine::RuntimePlatform::LinuxEditor;
  // Cleared so that the two lines counted below come from this click. In the editor the mail is
  // written to the log instead of being opened, and the number of opened links stays at 1.
  debug.lines.clear();
  button->SimulateClick();
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  ASSERT_EQ(debug.lines.size(), 2u);
  EXPECT_EQ(debug.lines[0].rfind("FEEDBACK: Subject: ", 0), 0u);
  EXPECT_EQ(debug.lines[1].rfind("FEEDBACK: Body: ", 0), 0u);
}

TEST_F(RatingTest, BackgroundSchedulesFiveRemindersAndTheReturnCancelsThem) {
  Build();
  auto& push = c().Resolve<services::PushController>();
  // Starting the controller already cancels whatever an earlier run had scheduled.
  EXPECT_EQ(sdk::LocalNotifications::Calls(), std::vector<std::string>{"cancel all"});

  // The second round shows that leaving again schedules a full new set of five, with nothing left
  // over from the first.
  for (int round = 0; round < 2; ++round) {
    // Taken right before the pause with no frame in between, so the fire times can be compared as
    // exact multiples of 24 hours.
    const auto start = engine::Time::LocalNow();
    world->SetPaused(true);
    const auto scheduled = sdk::LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 5u);
    const int days[] = {1, 3, 7, 14, 21};
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(scheduled[i].fireTime - start, std::chrono::hours(24 * days[i]));
      EXPECT_EQ(scheduled[i].title, "Candy");
      EXPECT_TRUE(scheduled[i].data.empty());
      EXPECT_EQ(scheduled[i].channel, "default_notification_channel");
      // One-digit days get a leading zero: 3 becomes "03" and the key "Service.Push.Day03_var1",
      // while 14 stays as it is. Either of the two variants is accepted.
      const std::string d = (days[i] < 10 ? "0" : "") + std::to_string(days[i]);
      EXPECT_TRUE(scheduled[i].text == "Service.Push.Day" + d + "_var1" || scheduled[i].text == "Service.Push.Day" + d + "_var2");
    }
    world->SetPaused(false);
    EXPECT_TRUE(sdk::LocalNotifications::Scheduled().empty());
    // Moves the clock on, so the second round has to count from the new moment of leaving and not
    // from the first.
    engine::Time::SetUtcNow(engine::Time::UtcNow() + std::chrono::hours(5));
  }
  EXPECT_EQ(sdk::LocalNotifications::Channels().size(), 1u);
  int channelCalls = 0;
  // Adds the comparison's result as 0 or 1. The channel is created once, although reminders were
  // scheduled twice.
  for (const auto& call : sdk::LocalNotifications::Calls()) channelCalls += call.rfind("channel", 0) == 0;
  EXPECT_EQ(channelCalls, 1);

  auto& rate = c().Resolve<services::RateController>();
  EXPECT_FALSE(rate.GetOpenedWithRateByPush());
  // Set after a first answer of false, so the controller has to look at the opening intent again
  // instead of keeping its earlier result.
  sdk::LocalNotifications::SetOpeningIntent("ratebypush");
  EXPECT_TRUE(rate.GetOpenedWithRateByPush());
  EXPECT_EQ(push.LastNotificationData(), "ratebypush");

  engine::Settings::Get().isEditor = true;
  // In the editor, going to the background schedules nothing.
  world->SetPaused(true);
  EXPECT_TRUE(sdk::LocalNotifications::Scheduled().empty());
}

TEST_F(RatingTest, TheUrlButtonInvertsItsLabelWhilePressedAndOpensInsideTheClick) {
  // The using declaration makes Released() public in this local type, so the test can end the
  // press by itself.
  struct PressableButton : services::PrivacyPolicyUrlButton {
    using AbstractOpenUrlButton::Released;
  };
  Build();
  auto* go = engine::GameObject::Create("Privacy");
  auto* label = go->AddComponent<kit::Label>();
  label->color = engine::Color{0.2f, 0.4f, 1.0f, 0.5f};
  auto* button = go->AddComponent<PressableButton>();
  button->_tmp = label;
  c().InjectGameObject(*go);
  // Called by hand once the label is assigned and the services are injected.
  button->Awake();
  button->SimulateClick();
  // Each colour channel becomes one minus its value: 0.2 gives 0.8, 0.4 gives 0.6 and 1.0 gives 0.
  // Alpha is not inverted but set to 1, from 0.5.
  EXPECT_NEAR(label->color.r, 0.8f, 1e-6);
  EXPECT_NEAR(label->color.g, 0.6f, 1e-6);
  EXPECT_NEAR(label->color.b, 0.0f, 1e-6);
  EXPECT_EQ(label->color.a, 1.0f);
  // Opened while the button is still held down, before Released().
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"https://www.example.com/privacy-policy.html"});
  button->Released();
  // The release brings back the original colour, including its alpha of 0.5.
  EXPECT_EQ(label->color, (engine::Color{0.2f, 0.4f, 1.0f, 0.5f}));

  internet.online = false;
  // With none the offline click stays silent; with transition, below, the same click shows the
  // dialog.
  button->_lostInternetMessage = core::LostInternetMessage::none;
  button->SimulateClick();
  EXPECT_TRUE(internet.dialogs.empty());
  button->_lostInternetMessage = core::LostInternetMessage::transition;
  button->SimulateClick();
  EXPECT_EQ(internet.dialogs.size(), 1u);

  auto* plainObject = engine::GameObject::Create("Plain");
  auto* plain = plainObject->AddComponent<services::OpenUrlButton>();
  plain->_url = "https://example.org/";
  c().InjectGameObject(*plainObject);
  plain->SimulateClick();
  // Still offline, and this button keeps its default message setting: neither a dialog nor a page
  // is added, so both counts stay as they were.
  EXPECT_EQ(internet.dialogs.size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
}

TEST(AnalyticsTimeRanges, BucketsFollowTheBordersAsGiven) {
  // Three borders give four buckets: 10 lies below the first, 45 between 30 and 60, and 200 above
  // the last. A negative value belongs to none and gives the error text.
  services::AnalyticsTimeRanges ranges({30, 60, 120});
  EXPECT_EQ(ranges.GetDiapason(10), "less_30");
  EXPECT_EQ(ranges.GetDiapason(45), "30_60");
  EXPECT_EQ(ranges.GetDiapason(200), "120_plus");
  EXPECT_EQ(ranges.GetDiapason(-1), "diapason_error");
  services::AnalyticsTimeRanges none({});
  // Without borders, the single bucket runs up to the largest 32-bit signed integer.
  EXPECT_EQ(none.GetDiapason(0), "less_2147483647");
  // A negative border is kept like any other, not filtered out.
  EXPECT_EQ(services::AnalyticsTimeRanges({-5, 10}).Ranges().size(), 2u);
}

class AnalyticsTimersTest : public testing_support::WorldFixture {};

TEST_F(AnalyticsTimersTest, PausedTimersFreezeAndOnlySavedOnesOutliveTheBackground) {
  auto* go = engine::GameObject::Create("Timers");
  auto* timers = go->AddComponent<services::AnalyticsAdvanceEventsTimers>();
  // The second argument says whether the timer is saved. It is true here and false for "popup",
  // which decides which of them is still there after the restart.
  timers->StartTimer("level", true);
  timers->StartTimer("popup", false);
  Advance(1.0);
  // "level" stops after one second while "popup" goes on to two. The tolerance of 0.05 leaves room
  // for the length of a frame.
  timers->PauseTimer("level");
  Advance(1.0);
  const float level = timers->Timers().at("level").TimerValue();
  EXPECT_NEAR(level, 1.0f, 0.05f);
  EXPECT_NEAR(timers->Timers().at("popup").TimerValue(), 2.0f, 0.05f);
  // An unknown name gives 0 and does not throw.
  EXPECT_EQ(timers->CompleteTimer("missing"), 0.0f);
  // Going to the background is what writes the saved timers to the preferences, so it has to come
  // before the restart.
  world->SetPaused(true);
  Restart();
  auto* again = engine::GameObject::Create("Timers")->AddComponent<services::AnalyticsAdvanceEventsTimers>();
  ASSERT_EQ(again->Timers().size(), 1u);
  // The value must come back unchanged from the preferences. Completing a timer returns its value
  // and removes it, which leaves the table empty.
  EXPECT_FLOAT_EQ(again->CompleteTimer("level"), level);
  EXPECT_TRUE(again->Timers().empty());
}

TEST_F(AnalyticsTimersTest, ABrokenStoredTableStartsEmpty) {
  // The text is not valid JSON. The component reads this key when it starts and has to treat it as
  // an empty table.
  engine::PlayerPrefs::SetString("ANALYTICS_TIMERS", "{not json");
  auto* timers = engine::GameObject::Create("Timers")->AddComponent<services::AnalyticsAdvanceEventsTimers>();
  EXPECT_TRUE(timers->Timers().empty());
}

}  // namespace

/*
 * Drives the two choice tablets by taps, ad events and the back key: one picks the deliverer in
 * the city, the other picks the client in the main menu. A tap on a free entry stores the choice
 * in StaticData and starts a wait of three seconds before the load screen; an ad-gated entry first
 * needs its rewarded ad. Closing the tablet during the wait must undo the choice and the pending
 * load. Each fixture makes a rewarded ad available before loading its scene, so the tablets find
 * one ready.
 */
#include <gtest/gtest.h>

#include "delivery/ClientButton.h"
#include "delivery/DeliveryFixture.h"
#include "delivery/IdNames.h"
#include "delivery/PopupTabletCharacterButton.h"
#include "delivery/PulseObject.h"
#include "factory/DoughFormStepData.h"
#include "kit/Sprite.h"
#include "kit/UIInput.h"

namespace delivery_tests {
namespace {

using factory::StaticData;
using core::ClientsId;
using core::ZindlesId;
using ui::PopupId;

// The city opens this tablet by itself, so the tests start with it already on screen.
class ZindlesTabletTest : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    provider.SetAvailable({ads::AdType::Rewarded});
    Load("City");
    Advance(0.6);  // the tablet the city opened has shown
  }
};

TEST_F(ZindlesTabletTest, TheCityOpensItAndAFreeDelivererStartsTheRunThreeSecondsLater) {
  ASSERT_EQ(Popups().LastPopupId(), PopupId::ZindlesTablet);
  // Stays at -1 if the load screen never shows, which then fails the timing check.
  double loadScreenAt = -1;
  auto shown = Resolve<core::LevelChanger>().OnLoadScreenShow().Subscribe([&] { loadScreenAt = world->time().time; });
  TapOn("ZindleButtonOskett");
  const double tappedAt = world->time().time;
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::Oskett);
  TapOn("ZindleButtonDorrit");  // a second tap in the wait does nothing
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::Oskett);
  // Covers the three seconds of waiting and leaves half a second for the scene change behind the
  // load screen.
  Advance(3.5);
  EXPECT_NEAR(loadScreenAt - tappedAt, 3.0, 0.05) << "behind the load screen, 3 s after the tap";
  EXPECT_EQ(Scene(), "Runner");
}

TEST_F(ZindlesTabletTest, AnAdGatedDelivererStartsOnlyAfterItsOwnRewardThenTheClose) {
  // Quilla opens after a rewarded ad in the shipped rows.
  TapOn("ZindleButtonQuilla");
  ASSERT_EQ(provider.Shows().size(), 1u);
  EXPECT_EQ(provider.Shows()[0].second, "RewardForCharacter.Quilla");
  // The ad has been shown but nothing is chosen yet, so the tap alone must not store the
  // deliverer.
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::none);

  provider.closed.Raise("AdMob<1>", ads::AdType::Rewarded);  // closed without a reward
  Step(2);
  // This reward names another character, so it must not be taken as Quilla's although her ad was
  // the last one asked for.
  WatchRewarded("RewardForCharacter.Nessa");  // a reward for someone else
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::none);
  // The placement comes back in different casing and still has to match. The reward only marks the
  // deliverer as earned; the close event that follows makes the choice.
  provider.reward.Raise("AdMob<1>", "rewardforcharacter.QUILLA");
  Step(2);
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::none) << "the reward alone starts nothing";
  provider.closed.Raise("AdMob<1>", ads::AdType::Rewarded);
  Step(2);
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::Quilla);
}

TEST_F(ZindlesTabletTest, TheBackKeyInTheWaitLeavesNoChoiceAndTheReopenedTabletWorks) {
  TapOn("ZindleButtonOskett");
  // The tap has already stored Oskett. Going back has to clear that, switch touch input on again
  // and drop the scheduled start.
  engine::PressBack(*world);
  Advance(0.8);
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::none);
  EXPECT_TRUE(kit::UIInput::enabled());
  EXPECT_EQ(Popups().LastPopupId(), PopupId::ZindlesTablet) << "the city opens it again";
  // Runs past the moment at which the cancelled choice would have started its load, so a start
  // left pending would be seen here.
  Advance(3);
  EXPECT_FALSE(Resolve<core::LevelChanger>().IsLoadingStarted());
  TapOn("ZindleButtonBrannock");
  EXPECT_EQ(StaticData::Current().ChoosenZindle, core::ZindlesId::Brannock);
}

TEST_F(ZindlesTabletTest, TheRewardedOfferIsLoggedOnlyWhenADelivererIsAdGated) {
  EXPECT_TRUE(analytics->Sent("ZindlesSelect-rewarded-show"));
  // Cleared so that the checks below see just the events of the second opening.
  analytics->events.clear();
  contentService.adsEnabled = false;  // every deliverer is free now
  engine::PressBack(*world);
  Advance(0.8);
  ASSERT_EQ(Popups().LastPopupId(), PopupId::ZindlesTablet);
  EXPECT_TRUE(analytics->Sent("ZindlesSelect_start"));
  EXPECT_FALSE(analytics->Sent("rewarded-show"));
}

// Unlike the city, the main menu does not open its tablet by itself, so each test opens it and can
// change clients or choices beforehand.
class PeopleTabletTest : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    provider.SetAvailable({ads::AdType::Rewarded});
    Load("MainMenu");
  }
  // Dereferences the lookup unchecked, so the tablet must be open. A reference from here does not
  // outlast the tablet: after Reopen, buttons have to be fetched again.
  delivery::ClientButton& Button(core::ClientsId id) {
    return *Find("ClientButton" + delivery::IdName(id))->GetComponent<delivery::ClientButton>();
  }
  void Reopen() {
    Popups().ClosePopup();
    Advance(0.6);
    Open(PopupId::PeopleTablet);
  }
};

TEST_F(PeopleTabletTest, ReopeningShowsTheSameOrdersAndOnlyTollyHandsOverItsForm) {
  Open(PopupId::PeopleTablet);
  // Holding the orders by shared_ptr keeps them alive while the tablet is closed. The comparison
  // by address after reopening therefore cannot be fooled by a new order placed in freed memory.
  std::vector<std::shared_ptr<const factory::TaskData>> first;
  for (core::ClientsId id : {core::ClientsId::Mamwell, core::ClientsId::Gnashlings, core::ClientsId::Padrick, core::ClientsId::Nessa, core::ClientsId::Tolly}) {
    ASSERT_NE(Button(id).TaskData(), nullptr);
    EXPECT_EQ(StaticData::Current().TasksOnThisCycle.at(id), Button(id).TaskData());
    first.push_back(Button(id).TaskData());
    EXPECT_EQ(Button(id)._bestForm, id == core::ClientsId::Tolly ? factory::FactoryFormsId::Plimzo : factory::FactoryFormsId::none);
  }
  const auto* form = Button(core::ClientsId::Tolly).TaskData()->GetStepData<factory::DoughFormStepData>(factory::FactoryGamePhase::doughForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->FormId, static_cast<int>(factory::FactoryFormsId::Plimzo));
  // A Ref turns empty when its object is destroyed, which lets the check after the refresh see
  // that the old preview has gone.
  engine::Ref<engine::GameObject> oldPreview = Button(ClientsId::Nessa).TaskPreview();
  ASSERT_NE(oldPreview, nullptr);
  EXPECT_EQ(oldPreview->layer, 10);
  EXPECT_EQ(oldPreview->transform().parent(), &Button(ClientsId::Nessa)._cakeWP->transform());
  // Shown again under a popup that closed: one preview, not two.
  Button(ClientsId::Nessa).Refresh();
  Step();
  EXPECT_FALSE(oldPreview) << "the old preview is gone";
  EXPECT_EQ(Button(ClientsId::Nessa)._cakeWP->transform().childCount(), 1);
  Reopen();
  // `first` was filled in the same order of clients as this loop, so the running index pairs each
  // client with its earlier order.
  size_t i = 0;
  for (core::ClientsId id : {core::ClientsId::Mamwell, core::ClientsId::Gnashlings, core::ClientsId::Padrick, core::ClientsId::Nessa, core::ClientsId::Tolly})
    EXPECT_EQ(Button(id).TaskData(), first[i++]) << delivery::IdName(id);
}

TEST_F(PeopleTabletTest, AFreeClientStartsTheFactoryAndTapsInTheWaitAreIgnored) {
  Open(PopupId::PeopleTablet);
  bool factoryAsked = false;
  auto loads = Resolve<core::LevelChanger>().OnLoadScreenShow().Subscribe([&] { factoryAsked = true; });
  TapOn("ClientButtonNessa");
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::Nessa);
  EXPECT_EQ(StaticData::Current().CurrentTaskData, Button(core::ClientsId::Nessa).TaskData());
  EXPECT_FALSE(kit::UIInput::enabled());
  TapOn("ClientButtonMamwell");
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::Nessa);
  // 2.9 s after the tap nothing may have been asked for yet, and 3.1 s after it the load screen
  // must be up.
  Advance(2.9);
  EXPECT_FALSE(factoryAsked);
  Advance(0.2);
  EXPECT_TRUE(factoryAsked);
  Advance(1);
  EXPECT_EQ(Scene(), "Factory");
  EXPECT_TRUE(kit::UIInput::enabled()) << "on again once the load screen has gone";
}

TEST_F(PeopleTabletTest, ATapOnTheOrdersPreviewChoosesItsClient) {
  Open(PopupId::PeopleTablet);
  delivery::ClientButton& nessa = Button(core::ClientsId::Nessa);
  ASSERT_NE(nessa.TaskPreview(), nullptr);
  // The preview's cake sits on the button, drawn by a camera above the popup's.
  engine::Tap(*world, *nessa.TaskPreview());
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::Nessa);
}

TEST_F(PeopleTabletTest, TheBackKeyInTheWaitLeavesNoClientAndTouchOn) {
  Open(PopupId::PeopleTablet);
  TapOn("ClientButtonPadrick");
  engine::PressBack(*world);
  // Longer than the three-second wait, so a start that survived the back key would have shown. The
  // menu stays without a popup, where the city would open its tablet again.
  Advance(3.5);
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::none);
  EXPECT_TRUE(kit::UIInput::enabled());
  EXPECT_FALSE(Popups().IsAnyPopupsOpened());
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_FALSE(Resolve<core::LevelChanger>().IsLoadingStarted());
}

TEST_F(PeopleTabletTest, AnAdGatedClientStartsAfterItsRewardAndTheOfferIsLogged) {
  // Set before the tablet opens, because the ads icon and the offer event are decided as it opens.
  Clients().Find(core::ClientsId::Padrick)->_status = factory::ContentType::Ads;
  Open(PopupId::PeopleTablet);
  EXPECT_TRUE(analytics->Sent("CharacterSelect-rewarded-show"));
  EXPECT_TRUE(Find("ClientButtonPadrick")->transform().Find("AdsIcon")->gameObject().activeSelf());
  TapOn("ClientButtonPadrick");
  ASSERT_EQ(provider.Shows().size(), 1u);
  EXPECT_EQ(provider.Shows()[0].second, "RewardForCharacter.Padrick");
  // Both tablets use the same placement prefix, so only the name after the dot tells a client's
  // reward from a deliverer's.
  WatchRewarded("RewardForCharacter.Quilla");  // a deliverer's reward
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::none);
  WatchRewarded("RewardForCharacter.Padrick");
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::Padrick);
}

TEST_F(PeopleTabletTest, OnlyFreeClientsLogNoOffer) {
  Open(PopupId::PeopleTablet);
  // The start event shows that logging works, so the missing offer below means that none was made.
  EXPECT_TRUE(analytics->Sent("CharacterSelect_start"));
  EXPECT_FALSE(analytics->Sent("rewarded-show"));
}

TEST_F(PeopleTabletTest, AServedClientsMarkFadesInOncePerRunAndTheVillainShowsTheDeliveredFace) {
  // The served state and the delivered face are both set before opening, since the button builds
  // its look from them when the tablet shows.
  Clients().Find(core::ClientsId::Gnashlings)->SetCompleted(true);
  StaticData::Current().GnashlingId = core::GnashlingsId::blue;
  Open(PopupId::PeopleTablet);
  delivery::ClientButton& villain = Button(core::ClientsId::Gnashlings);
  auto* mark = villain._completeIcon->GetComponentInChildren<kit::Sprite>();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(villain._completeIcon->activeSelf());
  // Checked right after opening, while the fade is still in its first half; two seconds later it
  // must be complete.
  EXPECT_LT(mark->alpha(), 0.5f) << "fading in";
  Advance(2);
  EXPECT_FLOAT_EQ(mark->alpha(), 1);
  ASSERT_NE(villain.ChoosenFace(), nullptr);
  EXPECT_EQ(villain.ChoosenFace()->name, "Faceblue");
  EXPECT_EQ(villain.TaskPreview(), nullptr) << "no order for a served client";
  TapOn("ClientButtonGnashlings");
  EXPECT_EQ(StaticData::Current().ChoosenClient, core::ClientsId::none) << "a served client takes no touch";

  Reopen();
  // Fetched again because the reopened tablet has new buttons. The alpha is read with no wait in
  // between, so a fade that started over would fail here.
  mark = Button(core::ClientsId::Gnashlings)._completeIcon->GetComponentInChildren<kit::Sprite>();
  EXPECT_FLOAT_EQ(mark->alpha(), 1) << "shown at once the second time";
}

}  // namespace
}  // namespace delivery_tests

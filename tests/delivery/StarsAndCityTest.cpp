/*
 * Checks how stars are counted and shown, and how the city hands out orders, opens houses and pays
 * for a finished cake. The stored count in PlayerPrefs changes at once, while
 * CurrencyController::Stars() is the displayed count that runs after it and raises events; houses
 * and labels follow the displayed one. The star tests use an empty scene, and the city tests build
 * a small town from bare objects. The order list in AppCommonData is static and outlives a scene,
 * so each town starts by emptying it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "delivery/CityCar.h"
#include "delivery/CityController.h"
#include "delivery/CityHouse.h"
#include "delivery/CityTaskButton.h"
#include "delivery/CurrencyController.h"
#include "delivery/PopupMoreStars.h"
#include "engine/Prefs.h"
#include "factory/AppCommonData.h"
#include "factory/FactoryGameConroller.h"
#include "delivery/DeliveryFixture.h"

namespace delivery_tests {
namespace {

using delivery::CurrencyController;
using factory::AppCommonData;
using factory::TaskType;

// Starts in an empty scene, so that the star code is tested without a city reacting to it.
class StarsTest : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    world->RegisterScene("Empty", [](engine::SceneBuilder&) {});
    Load("Empty");
  }
  /// Stars of the flight that have taken off.
  int FlyingStars() {
    // A missing flight gives -1, which a failed check can tell from a flight whose stars are all
    // still inactive.
    engine::GameObject* flight = Find("StarReceiptPrefab");
    if (!flight) return -1;
    int n = 0;
    for (engine::Transform* child : flight->transform().children()) n += child->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(StarsTest, AFlightCarriesBetweenOneAndTenStarsAndTheObjectGoesAfterTwoSeconds) {
  // The flight finds its destination by this tag, so the object must exist before the first stars
  // are added.
  engine::GameObject::Create("Counter")->tag = CurrencyController::EndPointTag;
  // The number flying is the size of the amount, held between 1 and 10: 25 gives 10, 0 still gives
  // 1, and -4 gives 4.
  for (auto [count, flying] : {std::pair{25, 10}, std::pair{0, 1}, std::pair{3, 3}, std::pair{-4, 4}}) {
    CurrencyController::AddStars(count, {0, 0, 0}, 5);
    Step();
    EXPECT_EQ(FlyingStars(), flying) << count;
    EXPECT_EQ(Find("StarReceiptPrefab")->layer, 5);
    // The wait also clears the stage for the next case, since the flight is looked up by name and
    // an old one could be found instead.
    Advance(2.1);
    EXPECT_EQ(Find("StarReceiptPrefab"), nullptr) << "gone after 2 s";
  }
}

TEST_F(StarsTest, TheCountStoresAtOnceAndTheDisplayRunsUpWithEvents) {
  std::vector<int> seen;
  auto sub = CurrencyController::OnStarsCountChange().Subscribe([&] { seen.push_back(CurrencyController::Stars()); });
  CurrencyController::AddStars(12, 0.5f);
  // The new amount is already stored while the display still reads 0, so a quit during the
  // count-up loses nothing.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("STARS_COUNT", 0), 12);
  EXPECT_EQ(CurrencyController::Stars(), 0);
  Advance(0.45);
  EXPECT_TRUE(seen.empty()) << "the display waits out the delay";
  Advance(0.5);
  ASSERT_GT(seen.size(), 2u);
  // Repeated values are allowed, but the display must not step back on its way to 12.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 12);
  // A second addition during a count-up: the display ends on the stored count.
  CurrencyController::AddStars(100, 0.1f);
  Advance(0.05);
  CurrencyController::AddStars(-50, 0.0f);
  Advance(1);
  // 12 + 100 - 50 = 62. The later addition must not leave the display on a total of the earlier
  // one.
  EXPECT_EQ(CurrencyController::Stars(), 62);
  // Below 0 and past the largest int the stored count stops.
  CurrencyController::AddStars(-1000, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("STARS_COUNT", -1), 0);
  // Written past the controller on purpose: AddStars must start from the stored value. INT_MAX - 1
  // + 5 would overflow an int, so the sum has to be held at INT_MAX.
  engine::PlayerPrefs::SetInt("STARS_COUNT", INT_MAX - 1);
  CurrencyController::AddStars(5, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("STARS_COUNT", 0), INT_MAX);
}

TEST_F(StarsTest, StoredStarsShowAtOnceWithoutEventsAndTheMoreStarsPopupReadsThreeOfTen) {
  engine::PlayerPrefs::SetInt("STARS_COUNT", 7);
  // The display takes over the stored count when the app starts, so the value is written before
  // the restart.
  Restart();
  StartApp();
  // The restart brings a new world, which knows none of the scenes registered before.
  world->RegisterScene("Empty", [](engine::SceneBuilder&) {});
  Load("Empty");
  int events = 0;
  auto sub = CurrencyController::OnStarsCountChange().Subscribe([&] { ++events; });
  EXPECT_EQ(CurrencyController::Stars(), 7);
  Advance(1);
  EXPECT_EQ(events, 0);

  engine::PlayerPrefs::SetInt("STARS_COUNT", 3);
  Restart();
  StartApp();
  world->RegisterScene("Empty", [](engine::SceneBuilder&) {});
  Load("Empty");
  engine::GameObject* go = engine::GameObject::Create("PopupMoreStars");
  auto* popup = go->AddComponent<delivery::PopupMoreStars>();
  popup->_starsLabel = engine::GameObject::Create("Label", &go->transform())->AddComponent<kit::Label>();
  *delivery::PopupMoreStars::Price = 10;
  Step();
  popup->Show(ui::PopupData{}, {});
  EXPECT_EQ(popup->_starsLabel->text, "3/10");
}

/// A small city: three buttons of its own and houses each with a button; free houses cost
/// nothing, the others more than anyone has.
class CityTasksTest : public StarsTest {
 protected:
  void Build(int freeHouses, int lockedHouses) {
    // Loops over a copy, because RemoveTask changes the very list being walked.
    for (const auto& t : std::vector<AppCommonData::TaskPtr>(AppCommonData::TasksList())) AppCommonData::RemoveTask(t);
    world->RegisterScene("Town", [this, freeHouses, lockedHouses](engine::SceneBuilder&) {
      city = engine::GameObject::Create("City")->AddComponent<delivery::CityController>();
      for (int i = 0; i < 3; ++i) city->_taskButtons.emplace_back(Button(i));
      for (int i = 0; i < freeHouses + lockedHouses; ++i) {
        auto* house = engine::GameObject::Create("House" + std::to_string(i))->AddComponent<delivery::CityHouse>();
        house->price = i < freeHouses ? 0 : 1000000;
        // The city's own buttons have ids 0 to 2 and the houses start at 10, free ones first. An
        // id of 10 + freeHouses or more therefore belongs to a locked house.
        house->_taskButton = Button(10 + i);
        city->_houses.emplace_back(house);
      }
      auto* car = engine::GameObject::Create("Car")->AddComponent<delivery::CityCar>();
      car->_wheels.emplace_back(engine::GameObject::Create("Wheel", &car->transform()));
      city->_car = car;
      city->_completeCakeFactoryWp = engine::GameObject::Create("FactoryWp");
      city->_completeCakeCarWp = engine::GameObject::Create("CarWp", &car->transform());
    });
    Load("Town");
  }
  delivery::CityTaskButton* Button(int id) {
    auto* go = engine::GameObject::Create("TaskButton" + std::to_string(id));
    // Three units between neighbours, so that no two buttons share a position.
    go->transform().SetLocalPosition({static_cast<float>(3 * id), 0, 0});
    auto* b = go->AddComponent<delivery::CityTaskButton>();
    b->_buttonId = id;
    return b;
  }
  // Uses the numeric value of TaskType as the index, in the order free, ads, in-app. This holds
  // only while the values run from 0 to 2.
  std::vector<int> Kinds() {
    std::vector<int> n(3, 0);
    for (const auto& t : AppCommonData::TasksList()) ++n[static_cast<size_t>(t->TaskType)];
    return n;
  }
  // Set by the scene builder, so it is null before the first Build and points at the newest town
  // after each one.
  delivery::CityController* city = nullptr;
};

TEST_F(CityTasksTest, TheTopUpEndsWithMoreOrdersOfEachKindThanItsTarget) {
  struct Case {
    int houses;
    std::vector<int> kinds;  // free, ads, in-app
  };
  // Six free houses give two orders of each kind, and four leave the in-app kind at one. With
  // none, the three own buttons are the only slots and take one of each. The two locked houses add
  // no slot in any case.
  for (const Case& c : {Case{6, {2, 2, 2}}, Case{4, {2, 2, 1}}, Case{0, {1, 1, 1}}}) {
    Build(c.houses, 2);
    city->GenerateTasks();
    EXPECT_EQ(Kinds(), c.kinds) << c.houses << " houses";
    EXPECT_EQ(city->ActiveButtons().size(), AppCommonData::TasksList().size());
    for (const auto& t : AppCommonData::TasksList()) EXPECT_LT(t->WpId, 10 + c.houses) << "a locked house gets none";
  }
}

TEST_F(CityTasksTest, TheTopUpStopsWhenNoFreeButtonIsLeft) {
  Build(6, 0);
  // Only three own buttons and six houses: nine slots; drop all but two.
  city->_taskButtons.resize(2);
  city->_houses.clear();
  city->GenerateTasks();
  EXPECT_EQ(AppCommonData::TasksList().size(), 2u);
}

TEST_F(CityTasksTest, AHouseOpensAtExactlyItsPrice) {
  engine::PlayerPrefs::SetInt("STARS_COUNT", 5);
  Restart();
  StartApp();
  world->RegisterScene("Houses", [](engine::SceneBuilder&) {
    // Against 5 stored stars, one price equals the count and the other is one above it, which pins
    // the comparison down to "at least the price".
    for (int price : {5, 6}) {
      auto* house = engine::GameObject::Create("House" + std::to_string(price))->AddComponent<delivery::CityHouse>();
      house->price = price;
      house->_locked = engine::GameObject::Create("Locked", &house->transform());
      house->_unlocked = engine::GameObject::Create("Unlocked", &house->transform());
      // Switched off here, so that finding it active later proves that the house opened itself.
      house->_unlocked->SetActive(false);
      house->_priceTxt = engine::GameObject::Create("Price", &house->transform())->AddComponent<kit::Label>();
    }
  });
  Load("Houses");
  auto* at = Find("House5")->GetComponent<delivery::CityHouse>();
  auto* over = Find("House6")->GetComponent<delivery::CityHouse>();
  EXPECT_FALSE(at->IsLocked());
  EXPECT_TRUE(at->_unlocked->activeSelf());
  EXPECT_TRUE(over->IsLocked());
  EXPECT_EQ(over->_priceTxt->text, "6");
  CurrencyController::AddStars(1, 0);
  // The star is stored at once, but the house opens when the displayed count gets to 6, which
  // takes a moment.
  Advance(0.5);
  EXPECT_FALSE(over->IsLocked()) << "the houses follow the counter";
}

TEST_F(CityTasksTest, ThePulsePassesAmongFreeAndAdsOrdersAndWraps) {
  Build(0, 0);
  city->GenerateTasks();
  city->ShowTaskButtons(0);
  std::vector<std::string> pulsed;
  // Notes the kind of every button that is enlarged at this moment. Over three samples exactly
  // three entries are expected, so the pulse must be on one button at a time.
  auto sample = [&] {
    for (const auto& b : city->ActiveButtons())
      if (b->transform().localScale().x > 1.05f) pulsed.push_back(std::to_string(static_cast<int>(b->Task()->TaskType)));
  };
  // The first sample falls inside a pulse and the others follow 5 s apart, each in a later pulse.
  // With one free and one ads order, the third sample is back at the first kind.
  Advance(1.3);
  sample();
  Advance(5);
  sample();
  Advance(5);
  sample();
  ASSERT_EQ(pulsed.size(), 3u);
  EXPECT_NE(pulsed[0], pulsed[1]);
  EXPECT_EQ(pulsed[0], pulsed[2]);
  for (const auto& k : pulsed) EXPECT_NE(k, "2") << "in-app orders do not pulse";
}

TEST_F(CityTasksTest, ACompletedTaskPaysTheCeilingOfScoreTimesRewardAndTopsTheOrdersUp) {
  Build(0, 0);
  city->GenerateTasks();
  AppCommonData::TaskPtr task;
  for (const auto& t : AppCommonData::TasksList())
    if (t->TaskType == TaskType::ads) task = t;  // 5 stars
  ASSERT_NE(task, nullptr);
  engine::GameObject* cake = engine::GameObject::Create("Cake");
  AppCommonData::SetCompletedTask(task, &cake->transform());
  *factory::FactoryGameConroller::ComparedValue = 0.61f;  // 3.05 -> 4
  // Input goes off as soon as the routine starts and comes back when it ends. The 25 s leave room
  // for the whole sequence, from the cake's ride to the payout.
  city->StartRoutine(city->ShowTaskCompleteCoroutine());
  EXPECT_FALSE(city->IsInputActive());
  Advance(25);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("STARS_COUNT", 0), 4);
  EXPECT_EQ(AppCommonData::CompletedTask(), nullptr);
  EXPECT_EQ(Find("Cake"), nullptr);
  EXPECT_TRUE(city->IsInputActive());
  // The paid order itself has to be gone. The count of three alone would not show that, because
  // the top-up fills the free place again.
  EXPECT_EQ(std::count(AppCommonData::TasksList().begin(), AppCommonData::TasksList().end(), task), 0);
  EXPECT_EQ(AppCommonData::TasksList().size(), 3u) << "topped up again";
}

TEST_F(CityTasksTest, TheDriveBackKeepsItsSoundAndWheelsToTheEnd) {
  Build(0, 0);
  delivery::CityCar* car = Find("Car")->GetComponent<delivery::CityCar>();
  car->transform().SetLocalPosition({21.86f, 0, 0});
  car->StartRoutine(car->Move(delivery::CityController::CarHomeX, 4, -1));  // 8 units back: 2 s
  Advance(1);
  EXPECT_TRUE(Resolve<ui::SoundManager>().IsPlayed(delivery::CityCar::CarSound));
  Advance(1.5);
  // Read at 2.5 s, half a second after the drive's end, so the car must have stopped on the spot
  // and not run past it. The sound is checked another half second later, at 3 s.
  EXPECT_NEAR(car->transform().localPosition().x, delivery::CityController::CarHomeX, 1e-3);
  Advance(0.5);
  EXPECT_FALSE(Resolve<ui::SoundManager>().IsPlayed(delivery::CityCar::CarSound));
}

}  // namespace
}  // namespace delivery_tests

/*
 * Checks how a client's access status follows from its configuration row and the build's switches,
 * what the shipped rows hold, and how a shared pulse cycle treats the objects in its list. The
 * status tests parse rows from JSON, inject fake services into the holder and ask it for a status.
 * The pulse tests build a small object tree, step world time and read the local scale as the sign
 * of a pulse. Their times add up from the activation of the root, so changing one Advance shifts
 * the checks after it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsTestDoubles.h"
#include "delivery/CharacterConfigHolder.h"
#include "delivery/ClientConfigHolder.h"
#include "delivery/ControllerPulseObject.h"
#include "delivery/DeliveryFixture.h"
#include "delivery/PulseObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace delivery_tests {
namespace {

using core::ClientsId;
using core::ZindlesId;
using factory::ContentType;
using plexa::MonetizationType;

class StatusTest : public testing_support::WorldFixture {
 protected:
  delivery::ClientConfigHolder Holder(const std::string& status, const std::string& adsPriorityStatus) {
    // A holder parsed from JSON has not been through the container, so its services are injected
    // by hand below. Its single row is for Nessa, which makes any other id a missing row.
    auto holder = nlohmann::json{{"_clientsConfigs",
                                  {{{"_client", "Nessa"}, {"_status", status}, {"_adsPriorityStatus", adsPriorityStatus}}}}}
                      .get<delivery::ClientConfigHolder>();
    // The container lives just for this call; the bound fakes are fixture members, so they are
    // still there when the caller queries the returned holder.
    di::Container c;
    c.Bind<core::IContentService>().FromInstance(&content);
    c.Bind<plexa::IMonetizationController>().FromInstance(&monetization);
    holder.Inject(c);
    return holder;
  }
  testing_support::FakeContentService content;
  FakeMonetization monetization;
};

TEST_F(StatusTest, TheAccessRule) {
  struct Case {
    const char* what;
    const char* status;
    const char* adsPriority;
    core::BuildType build;
    bool unlockAll;
    bool adsEnabled;
    MonetizationType type;
    ContentType expected;
  };
  // AdsPriority picks the second column and the other types listed pick the first; then open
  // content, a premium build or switched-off ads turns the result to Free. With status "Ads" and
  // ads priority "Free", Unknown gives Ads while AdsPriority gives Free. An "InApp" row also gives
  // Free.
  const Case cases[] = {
      {"ads row, unknown type", "Ads", "Free", core::BuildType::Freemium, false, true, MonetizationType::Unknown, ContentType::Ads},
      {"ads row, ads priority reads its own column", "Ads", "Free", core::BuildType::Freemium, false, true, MonetizationType::AdsPriority, ContentType::Free},
      {"free row, ads priority column gated", "Free", "Ads", core::BuildType::Freemium, false, true, MonetizationType::AdsPriority, ContentType::Ads},
      {"other types read the base column", "Ads", "Free", core::BuildType::Freemium, false, true, MonetizationType::CustomPriority1, ContentType::Ads},
      {"all content open", "Ads", "Ads", core::BuildType::Freemium, true, true, MonetizationType::AdsPriority, ContentType::Free},
      {"premium build", "Ads", "Ads", core::BuildType::Premium, false, true, MonetizationType::Unknown, ContentType::Free},
      {"ads off", "Ads", "Ads", core::BuildType::Freemium, false, false, MonetizationType::Unknown, ContentType::Free},
      {"in-app row", "InApp", "InApp", core::BuildType::Freemium, false, true, MonetizationType::Unknown, ContentType::Free},
  };
  for (const Case& c : cases) {
    // The switches are set before the holder is built and asked, so the result does not depend on
    // which of the two moments reads them.
    content.buildType = c.build;
    content.unlockAll = c.unlockAll;
    content.adsEnabled = c.adsEnabled;
    monetization.type = c.type;
    EXPECT_EQ(Holder(c.status, c.adsPriority).Status(core::ClientsId::Nessa), c.expected) << c.what;
  }
}

TEST_F(StatusTest, AnIdWithoutARowIsFreeWithALogLineAndAMissingFigureIsNone) {
  auto holder = Holder("Ads", "Ads");
  EXPECT_EQ(holder.Status(core::ClientsId::Tolly), ContentType::Free);
  EXPECT_TRUE(engine::Log::Contains("log", "no configuration row for Tolly"));
  delivery::ClientConfig row(core::ClientsId::Tolly);
  // No template goes by this name, so the call has to return null and log the path it built from
  // the prefab name instead of failing.
  row._prefabName = "Nobody";
  di::Container c;
  EXPECT_EQ(row.InstantiateClientOnWinPopup(c, nullptr), nullptr);
  EXPECT_TRUE(engine::Log::Contains("log", "GUI/PopupEndRunnerCharacters/Nobody"));
  EXPECT_EQ(delivery::CharacterConfig(core::ZindlesId::Mirri).ResourcesPath(), "Games/Runner/Characters/characterMirri");
}

TEST_F(StatusTest, TheShippedRowsOpenEveryClientAndHalfTheDeliverers) {
  auto clients = engine::Resources::LoadAsset<delivery::ClientConfigHolder>(delivery::ClientConfigHolder::ResourcePath);
  auto deliverers = engine::Resources::LoadAsset<delivery::CharacterConfigHolder>(delivery::CharacterConfigHolder::ResourcePath);
  // Stops the test here if either asset failed to load, because both pointers are dereferenced
  // below.
  ASSERT_TRUE(clients && deliverers);
  ASSERT_EQ(clients->ClientsConfigs().size(), 5u);
  for (const auto& row : clients->ClientsConfigs()) {
    EXPECT_EQ(row.BaseStatus(), ContentType::Free) << row._name;
    EXPECT_EQ(row.AdsPriorityStatus(), ContentType::Free) << row._name;
    EXPECT_FALSE(row.Completed());
  }
  ASSERT_EQ(deliverers->CharactersConfigs().size(), 8u);
  int free = 0;
  // Each comparison adds 1 for a free row, so the sum is the number of open deliverers: 4 of the
  // 8.
  for (const auto& row : deliverers->CharactersConfigs()) free += row.BaseStatus() == ContentType::Free;
  EXPECT_EQ(free, 4);
  EXPECT_EQ(deliverers->Find(core::ZindlesId::Oskett)->BaseStatus(), ContentType::Free);
}

class PulseTest : public testing_support::WorldFixture {
 protected:
  delivery::PulseObject* Object(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, &parent->transform());
    return go->AddComponent<delivery::PulseObject>();
  }
};

TEST_F(PulseTest, AnObjectTakenOutIsNotPulsedAgainWhileTheOthersKeepTheirTurn) {
  auto* root = engine::GameObject::Create("Tablet");
  // The root stays inactive until the list is filled, so activating it starts the controller with
  // both objects in place.
  root->SetActive(false);
  auto* controller = root->AddComponent<delivery::ControllerPulseObject>();
  auto* a = Object("A", root);
  auto* b = Object("B", root);
  controller->_objects->assign({a, b});
  root->SetActive(true);
  // Taken out before any time has passed, so b must miss even the first pulse, not just later
  // ones.
  b->DisableObjectPulse();
  Advance(0.5 + 0.2);  // a's pulse is under way
  EXPECT_GT(a->transform().localScale().x, 1.01f);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
  Advance(6);  // into the next cycle
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
  // Being taken out shortens the shared list itself, which leaves a as its one entry.
  ASSERT_EQ(controller->_objects->size(), 1u);

  // Off and on again while resting: the old cycle (due to pulse 1.9 s on) is gone.
  Advance(4.6);
  // Has to be at rest before the restart; otherwise a scale left over from a running pulse could
  // pass for the fresh cycle's.
  ASSERT_FLOAT_EQ(a->transform().localScale().x, 1);
  root->SetActive(false);
  root->SetActive(true);
  Advance(0.7);
  EXPECT_GT(a->transform().localScale().x, 1.01f) << "the fresh cycle pulses";
  Advance(0.9);  // the old cycle would be pulsing now
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 1) << "and only it";
}

TEST_F(PulseTest, TakingItselfOutBeforeInitDoesNothing) {
  auto* root = engine::GameObject::Create("Loose");
  auto* loose = root->AddComponent<delivery::PulseObject>();
  // No controller has been given to this object, so getting past the call is the whole check.
  loose->DisableObjectPulse();
  SUCCEED();
}

}  // namespace
}  // namespace delivery_tests

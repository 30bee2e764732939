/*
 * Checks the two steps of a store review: a request grants a numbered flow, and launching that
 * number uses it up. Outcomes of both steps can be scripted to fail with a given error. Two
 * helpers turn the callbacks into return values, which needs the Inline mode set in SetUp.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/StoreReview.h"

namespace {

using sdk::StoreReview;

class StoreReviewTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    StoreReview::SetCallbackMode(sdk::CallbackMode::Inline);
  }
  static sdk::ReviewResult Request() {
    sdk::ReviewResult out;
    // Works only with inline answers: a later callback would find out already returned and write
    // to a dead local.
    StoreReview::RequestFlow([&](const sdk::ReviewResult& r) { out = r; });
    return out;
  }
  static sdk::ReviewResult Launch(int flow) {
    sdk::ReviewResult out;
    StoreReview::LaunchFlow(flow, [&](const sdk::ReviewResult& r) { out = r; });
    return out;
  }
};

TEST_F(StoreReviewTest, GrantedFlowLaunchesOnce) {
  auto flow = Request();
  ASSERT_TRUE(flow.ok);
  EXPECT_TRUE(Launch(flow.flow).ok);
  // The number was spent by the first launch, so the second fails and says why.
  auto again = Launch(flow.flow);
  EXPECT_FALSE(again.ok);
  EXPECT_FALSE(again.error.empty());
}

TEST_F(StoreReviewTest, ScriptedFailuresReachTheCaller) {
  StoreReview::SetRequestOutcome(false, "no store");
  auto refused = Request();
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "no store");
  EXPECT_FALSE(Launch(refused.flow).ok) << "a refused request grants nothing to launch";

  StoreReview::SetRequestOutcome(true);
  StoreReview::SetLaunchOutcome(false, "closed");
  // The request succeeds again, so the error can only come from the launch.
  auto launched = Launch(Request().flow);
  EXPECT_FALSE(launched.ok);
  EXPECT_EQ(launched.error, "closed");
}

TEST_F(StoreReviewTest, StorePageIsRecorded) {
  StoreReview::OpenStorePage("com.example.game");
  EXPECT_EQ(StoreReview::StorePagesOpened(), (std::vector<std::string>{"com.example.game"}));
  EXPECT_EQ(StoreReview::Calls().back(), "store page \"com.example.game\"");
}

}  // namespace

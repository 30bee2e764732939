/*
 * Checks an animator that stores parameters, logs the calls that set them, and runs a small state
 * machine on the world's clock. States have an authored length and either loop or end, raise
 * stateEnded, and hand over to a next state; a trigger can also start a transition. Setting a
 * trigger takes effect when the world steps, not in the call itself, so tests step before they
 * look for the new state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "media/Animator.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    // A fixed frame of 0.1 s lets frame counts be read as time: 10 frames are 1 s.
    world_.SetFrameSeconds(0.1);
    animator_ = GameObject::Create("figure")->AddComponent<Animator>();
  }
  World world_;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, ParametersHoldWhatWasSetAndEveryCallIsRecorded) {
  // Parameters that were not set read as false or 0 instead of failing.
  EXPECT_FALSE(animator_->GetBool("Up"));
  EXPECT_EQ(animator_->GetInteger("count"), 0);
  EXPECT_EQ(animator_->GetFloat("speed"), 0.0f);
  EXPECT_FALSE(animator_->IsTriggerSet("Drop"));

  animator_->SetBool("Up", true);
  animator_->SetInteger("count", 3);
  animator_->SetFloat("speed", 1.5f);
  animator_->SetTrigger("Drop");
  animator_->SetTrigger("Drop");
  EXPECT_TRUE(animator_->GetBool("Up"));
  EXPECT_EQ(animator_->GetInteger("count"), 3);
  EXPECT_EQ(animator_->GetFloat("speed"), 1.5f);
  EXPECT_TRUE(animator_->IsTriggerSet("Drop"));
  EXPECT_FALSE(animator_->GetBool("Drop")) << "kinds do not mix";

  world_.StepFrames(3);
  EXPECT_TRUE(animator_->IsTriggerSet("Drop")) << "no transition consumes it";
  animator_->ResetTrigger("Drop");
  EXPECT_FALSE(animator_->IsTriggerSet("Drop"));
  animator_->SetBool("Up", false);

  std::vector<std::string> ops;
  for (const auto& c : animator_->calls()) ops.push_back(c.op + ":" + c.name);
  EXPECT_EQ(ops, (std::vector<std::string>{"bool:Up", "int:count", "float:speed", "trigger:Drop", "trigger:Drop",
                                           "reset:Drop", "bool:Up"}));
  // Counts calls, so it stays at 2 even though the trigger was a single flag and has been reset.
  EXPECT_EQ(animator_->TriggerCount("Drop"), 2);
  // Calls are stamped with world time: three frames of 0.1 s.
  EXPECT_NEAR(animator_->calls().back().time, 0.3, 1e-4);
}

TEST_F(AnimatorTest, StatesRunForTheirAuthoredLength) {
  EXPECT_EQ(animator_->currentState(), "");
  animator_->AddState({"Idle", 1.0f, true});
  // The values are name, length in seconds, whether it loops, and the state to enter at the end.
  animator_->AddState({"Win", 2.0f, false, "Idle"});
  EXPECT_EQ(animator_->currentState(), "Idle") << "the first state is the default";

  std::vector<std::string> ended;
  Connection c = animator_->stateEnded.Subscribe([&](const std::string& s) { ended.push_back(s); });

  animator_->Play("Win");
  // 10 frames are 1 s of the 2 s state, hence 0.5. Nine more reach 1.9 s with no end yet, and the
  // twentieth raises it.
  world_.StepFrames(10);
  EXPECT_TRUE(animator_->IsInState("Win"));
  EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-4);
  world_.StepFrames(9);
  EXPECT_TRUE(ended.empty());
  world_.Step();
  EXPECT_EQ(ended, std::vector<std::string>{"Win"});
  EXPECT_TRUE(animator_->IsInState("Idle")) << "then its next state";

  // A looping state wraps without an end.
  world_.StepFrames(25);
  // Normalized time counts whole laps and does not fall back to 0: 2.5 s of a 1 s loop is 2.5.
  EXPECT_NEAR(animator_->normalizedTime(), 2.5f, 1e-3);
  EXPECT_EQ(ended.size(), 1u);

  animator_->speed = 2;
  // The second argument is the starting fraction. It leaves 1 s of the 2 s, which double speed
  // covers in 0.5 s, or 5 frames.
  animator_->Play("Win", 0.5f);
  world_.StepFrames(5);
  EXPECT_EQ(ended.size(), 2u) << "half of 2 s at double speed";
}

TEST_F(AnimatorTest, TriggerTransitionsConsumeTheTrigger) {
  animator_->AddState({"Idle", 1.0f, true});
  animator_->AddState({"Drop", 0.5f});
  animator_->AddTriggerTransition("Drop", "Drop");
  animator_->SetTrigger("Drop");
  EXPECT_TRUE(animator_->IsInState("Idle")) << "the state machine steps after the update hooks";
  world_.Step();
  EXPECT_TRUE(animator_->IsInState("Drop"));
  EXPECT_FALSE(animator_->IsTriggerSet("Drop"));
  // The transition clears the flag but not the record of the call.
  EXPECT_EQ(animator_->TriggerCount("Drop"), 1);
}

TEST_F(AnimatorTest, UnknownStateAndDisabledAnimatorChangeNothing) {
  animator_->AddState({"Idle", 1.0f, true});
  // An unknown name is logged and the current state keeps running.
  animator_->Play("Nope");
  EXPECT_TRUE(animator_->IsInState("Idle"));
  EXPECT_TRUE(Log::Contains("log", "Nope"));

  animator_->SetEnabled(false);
  world_.StepFrames(5);
  EXPECT_EQ(animator_->normalizedTime(), 0.0f);
  // The object is switched off before the component is switched on again, so the next five frames
  // test the inactive object alone.
  animator_->gameObject().SetActive(false);
  animator_->SetEnabled(true);
  world_.StepFrames(5);
  EXPECT_EQ(animator_->normalizedTime(), 0.0f);
  animator_->gameObject().SetActive(true);
  world_.StepFrames(5);
  // Time resumes from 0 with no catching up: just the last 5 frames count, 0.5 s of a 1 s state.
  EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-4);
}

}  // namespace

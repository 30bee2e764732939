/*
 * Checks which dialogs NativePopup accepts, how they stack, and that each closed one gives a
 * single answer. Show returns an id and puts the dialog on top; a press or a dismissal acts on the
 * top one and passes the button's index and label to its callback. Most tests run in Inline mode,
 * where that happens inside the closing call. The last one moves the answer to a worker thread and
 * has to wait for it.
 */
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/NativePopup.h"

namespace {

using sdk::NativePopup;

class NativePopupTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // Set after the base reset. With inline answers the tests can read the result right after a
    // press, without a lock or a wait.
    NativePopup::SetCallbackMode(sdk::CallbackMode::Inline);
  }
  // Shows a dialog whose answers land in `answers`.
  int ShowQuit() {
    return NativePopup::Show("Quit?", "Leave now?", {"Stay", "Leave"},
                             [this](const sdk::PopupAnswer& a) { answers.push_back(a); });
  }
  std::vector<sdk::PopupAnswer> answers;
};

TEST_F(NativePopupTest, ShownDialogIsReadableUntilAnswered) {
  int id = ShowQuit();
  ASSERT_NE(id, 0);
  auto top = NativePopup::Top();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->id, id);
  EXPECT_EQ(top->title, "Quit?");
  EXPECT_EQ(top->message, "Leave now?");
  EXPECT_EQ(top->buttons, (std::vector<std::string>{"Stay", "Leave"}));
  EXPECT_TRUE(answers.empty());

  EXPECT_TRUE(NativePopup::PressButton(size_t{1}));
  EXPECT_FALSE(NativePopup::Top());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].button, 1);
  EXPECT_EQ(answers[0].label, "Leave");
  EXPECT_FALSE(answers[0].Dismissed());
}

TEST_F(NativePopupTest, EachWayOfClosingGivesExactlyOneAnswer) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing and act on the
    // static dialog stack.
    bool (*close)();
    int button;
    std::string label;
  };
  const Case cases[] = {
      {"by index", [] { return NativePopup::PressButton(size_t{0}); }, 0, "Stay"},
      {"by label", [] { return NativePopup::PressButton(std::string_view("Leave")); }, 1, "Leave"},
      {"dismissed", [] { return NativePopup::Dismiss(); }, -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    ShowQuit();
    EXPECT_TRUE(c.close());
    // Works only because no other dialog is open: one lying underneath would be closed by this
    // second call and make it return true.
    EXPECT_FALSE(c.close()) << "a closed dialog answers once";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].button, c.button);
    EXPECT_EQ(answers[0].label, c.label);
    EXPECT_EQ(answers[0].Dismissed(), c.button < 0);
  }
}

TEST_F(NativePopupTest, PressingWhatIsNotThereChangesNothing) {
  EXPECT_FALSE(NativePopup::PressButton(size_t{0}));
  EXPECT_FALSE(NativePopup::Dismiss());
  ShowQuit();
  // The dialog has indexes 0 and 1, so 2 is the first one out of range.
  EXPECT_FALSE(NativePopup::PressButton(size_t{2}));
  EXPECT_FALSE(NativePopup::PressButton(std::string_view("OK")));
  EXPECT_TRUE(NativePopup::Top());
  EXPECT_TRUE(answers.empty());
}

TEST_F(NativePopupTest, ButtonsAreCappedAtThreeAndRepeatsDropped) {
  NativePopup::Show("t", "m", {"A", "B", "A", "C", "D"}, nullptr);
  // Repeats go before the limit is applied. The second A is dropped, C takes the third place and D
  // is the one cut off. Cutting first would leave only A and B.
  EXPECT_EQ(NativePopup::Top()->buttons, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(engine::Log::Contains("log", "\"A\""));
  EXPECT_TRUE(engine::Log::Contains("log", "\"D\""));
}

TEST_F(NativePopupTest, DialogWithoutButtonsIsRefused) {
  bool answered = false;
  // An id of 0 means that no dialog was opened, so its callback is never called, not even as a
  // dismissal.
  EXPECT_EQ(NativePopup::Show("t", "m", {}, [&](const sdk::PopupAnswer&) { answered = true; }), 0);
  EXPECT_FALSE(NativePopup::Top());
  EXPECT_FALSE(answered);
  EXPECT_TRUE(engine::Log::Contains("log", "no button"));
}

TEST_F(NativePopupTest, StackedDialogsAnswerTopFirst) {
  std::vector<std::string> order;
  NativePopup::Show("first", "", {"OK"}, [&](const sdk::PopupAnswer&) { order.push_back("first"); });
  NativePopup::Show("second", "", {"OK"}, [&](const sdk::PopupAnswer&) { order.push_back("second"); });
  EXPECT_EQ(NativePopup::Open().size(), 2u);
  EXPECT_EQ(NativePopup::Top()->title, "second");
  NativePopup::Dismiss();
  // The dismissal has removed the second dialog, so this press reaches the first.
  NativePopup::PressButton(size_t{0});
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
  // Ids count from 1 after the reset. The record names the dialog that was acted on, which shows
  // that 2 was closed before 1.
  EXPECT_EQ(NativePopup::Calls(), (std::vector<std::string>{
                                      "show 1 \"first\" \"\" [OK]",
                                      "show 2 \"second\" \"\" [OK]",
                                      "dismiss 2",
                                      "press 1 0 \"OK\"",
                                  }));
}

TEST_F(NativePopupTest, WorkerModeAnswersOffTheTestThread) {
  NativePopup::SetCallbackMode(sdk::CallbackMode::Worker);
  // A default id stands for no thread, so comparing against it below proves that the callback ran
  // at all.
  std::thread::id seen;
  NativePopup::Show("t", "m", {"OK"}, [&](const sdk::PopupAnswer&) { seen = std::this_thread::get_id(); });
  EXPECT_TRUE(NativePopup::PressButton(std::string_view("OK")));
  // The worker writes seen without a lock, so it may be read only after this wait.
  NativePopup::WaitIdle();
  EXPECT_NE(seen, std::thread::id());
  EXPECT_NE(seen, std::this_thread::get_id());
}

}  // namespace

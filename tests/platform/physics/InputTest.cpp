/*
 * Queues key and touch events, steps a world and reads the outcome through the static Input calls.
 * A queued event shows only once a frame's input step has taken it in, so reads of a new state
 * follow a step. The cases pin down which events are spread over several frames, which merge into
 * one, and that a script sees one state throughout a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "physics/Input.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::WorldFixture {
 protected:
  InputSystem& input() { return Input::system(); }
};

// The defaulted comparison checks all three flags at once, so a wrong extra flag fails as surely
// as a missing one.
struct KeyState {
  bool down, held, up;
  bool operator==(const KeyState&) const = default;
};
KeyState Space() { return {Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)}; }

TEST_F(InputTest, KeyDownAndUpLastExactlyOneFrame) {
  input().PushKey(KeyCode::Space, true);
  EXPECT_EQ(Space(), (KeyState{false, false, false}));  // queued until the frame's input step
  Step();
  EXPECT_EQ(Space(), (KeyState{true, true, false}));
  Step();
  EXPECT_EQ(Space(), (KeyState{false, true, false}));
  // Down and up pushed together: up waits a frame, so the press is seen.
  input().PushKey(KeyCode::Space, false);
  input().PushKey(KeyCode::Space, true);
  input().PushKey(KeyCode::Space, false);
  // The key is held at this point, so the three events are three real changes, applied one per
  // frame: up, down, up.
  Step();
  EXPECT_EQ(Space(), (KeyState{false, false, true}));
  Step();
  EXPECT_EQ(Space(), (KeyState{true, true, false}));
  Step();
  EXPECT_EQ(Space(), (KeyState{false, false, true}));
  Step();
  EXPECT_EQ(Space(), (KeyState{false, false, false}));
}

// Records Space in Update and LateUpdate, and flips it from Update.
class SpaceReader : public Behaviour {
 public:
  std::vector<std::string> seen;
  void Update() override {
    Note("update");
    // Pushed mid-frame, so it shows only in the next one: frame 1 pushes down, frame 2 reads it
    // and pushes up, frame 3 reads the release.
    Input::system().PushKey(KeyCode::Space, !Input::GetKey(KeyCode::Space));
  }
  void LateUpdate() override { Note("late"); }

 private:
  void Note(const char* when) { seen.push_back(std::string(when) + (Input::GetKeyDown(KeyCode::Space) ? " down" : " -")); }
};

TEST_F(InputTest, ReadsAreStableForTheWholeFrame) {
  auto* reader = GameObject::Create("reader")->AddComponent<SpaceReader>();
  Step(3);
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"update -", "late -", "update down", "late down", "update -", "late -"}));
}

TEST_F(InputTest, PressBackIsEscapeDownThenUp) {
  input().PushKey(KeyCode::Escape, false);  // not held: ignored
  // The release is readable with no Step in between, so PressBack runs the frames itself.
  PressBack(*world);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndDriveMouseButtonZero) {
  SendTouch({100, 200}, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));

  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  // A second finger does not take the mouse; moves in one frame merge.
  SendTouch({500, 500}, TouchPhase::Began, 1);
  SendTouch({110, 200}, TouchPhase::Moved);
  SendTouch({130, 190}, TouchPhase::Moved);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  Touch first = Input::GetTouch(0);
  EXPECT_EQ(first.phase, TouchPhase::Moved);
  // Measured from the last frame's position: 10 + 20 gives 30 in x, and 190 - 200 gives -10 in y.
  EXPECT_EQ(first.deltaPosition, (Vector2{30, -10}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition(), (Vector3{130, 190, 0}));

  SendTouch({130, 190}, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // An ended touch is reported for one frame and then removed, which moves finger 1 down to index
  // 0. Follow a finger by fingerId, not by index.
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, ABeginAndEndInOneFrameAreSeenOnTwoFrames) {
  SendTouch({1, 1}, TouchPhase::Began);
  // The end waits for the second frame, so even a very short tap is seen going down.
  SendTouch({2, 2}, TouchPhase::Ended);
  SendTouch({3, 3}, TouchPhase::Moved, 7);  // never went down: dropped with a warning
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{2, 2}));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);

  Hold(true);
  Step();
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Hold(false);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace

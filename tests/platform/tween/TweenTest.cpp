/*
 * Steps an engine world frame by frame and checks what tweens do to a transform, to captured
 * variables and to the order of callbacks. Callbacks append text to one event list, which tests
 * compare as a whole, so a missing, extra or misplaced call fails. The expected numbers rest on a
 * frame of 1/60 s: 30 frames are half a second. Values on the way are compared with a tolerance,
 * while end values are mostly compared exactly, because a finished tween must land on its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tween/Path.h"
#include "tween/Tween.h"

namespace {

using engine::Vector3;
using tween::Ease;
using tween::LoopType;

// Members are initialised in declaration order, so the world exists before the box is created, and
// tr refers into that box. Once a test destroys the box, tr must not be used again.
class TweenTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject* box = engine::GameObject::Create("box");
  engine::Transform& tr = box->transform();
  std::vector<std::string> events;

  // Frames stepped until the predicate holds (at most `max`).
  int FramesUntil(const std::function<bool()>& pred, int max = 1000) {
    // The predicate is tested after each step, so one that already holds still costs a frame and
    // gives 1. The result is -1 when the limit runs out, which no frame count can equal.
    for (int i = 1; i <= max; ++i) {
      world.Step();
      if (pred()) return i;
    }
    return -1;
  }
  std::function<void()> Note(std::string what) {
    // The text is copied into the callback, which may run long after the caller's string is gone.
    return [this, what] { events.push_back(what); };
  }
  float X() const { return tr.localPosition().x; }
};

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnTheFrameItsTimeIsUp) {
  auto t = tween::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
  EXPECT_FLOAT_EQ(t.Duration(), 1);
  world.StepFrames(30);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_TRUE(t.IsActive());
  // 30 + 29 = 59 frames, one short of the full second.
  world.StepFrames(29);
  EXPECT_TRUE(events.empty()) << "not done after 59 frames of 1/60 s";
  world.Step();
  EXPECT_EQ(X(), 10.0f) << "lands exactly on the end value";
  // Completion is reported before the kill, and a tween that finishes by itself raises both.
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  world.StepFrames(5);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tween::LocalMoveX(tr, 10, 1);
  world.StepFrames(30);
  // OutQuad at half time is 0.75, so x is 7.5; a linear default would give 5.
  EXPECT_NEAR(X(), 7.5, 1e-3);
}

TEST_F(TweenTest, DelayThenStartValuesAreReadWhenItStarts) {
  auto t = tween::LocalMoveX(tr, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    events.push_back("start at " + std::to_string(engine::Time::frameCount()));
  });
  world.StepFrames(10);
  tr.SetLocalPosition({4, 0, 0});  // moved while the tween waits
  // 10 + 19 = 29 frames, one short of the 30 that the half-second delay takes.
  world.StepFrames(19);
  EXPECT_TRUE(events.empty());
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"start at 30"}));
  // The move now runs from 4 to 10 over 30 frames, so 15 frames bring it to 4 + 3 = 7 and 15 more
  // finish it.
  world.StepFrames(15);
  EXPECT_NEAR(X(), 7, 1e-3) << "half-way from where it stood when the delay ran out";
  EXPECT_EQ(FramesUntil([&] { return !t.IsActive(); }), 15);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float halfway;  // x after the first half of the last loop
  float end;
};

TEST_F(TweenTest, LoopTypes) {
  // One loop covers 10 units. Restart and an odd yoyo count end at 10, an even yoyo count ends
  // back at 0, and incremental adds 10 per loop: the third runs from 20 to 30 and is at 25
  // halfway.
  const LoopCase cases[] = {
      {"restart", 3, LoopType::Restart, 5, 10},
      {"yoyo out and back", 2, LoopType::Yoyo, 5, 0},
      {"yoyo odd count ends out", 3, LoopType::Yoyo, 5, 10},
      {"incremental", 3, LoopType::Incremental, 25, 30},
  };
  for (const auto& c : cases) {
    // Each case takes its start value from the transform, so the end position of the case before
    // has to be cleared.
    tr.SetLocalPosition({});
    // The step callback holds a reference to this loop-local counter, so the tween has to end
    // within its own iteration; the last check of the loop confirms that it has.
    int steps = 0;
    auto t = tween::LocalMoveX(tr, 10, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
      ++steps;
    });
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f * c.loops) << c.name;
    // A loop is 30 frames. With 3 loops this steps 60 + 15 = 75 frames, to the middle of the last
    // loop.
    world.StepFrames(30 * (c.loops - 1) + 15);
    EXPECT_NEAR(X(), c.halfway, 1e-3) << c.name;
    world.StepFrames(15);
    EXPECT_EQ(X(), c.end) << c.name;
    EXPECT_EQ(steps, c.loops) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
  int steps = 0, completes = 0;
  auto t = tween::LocalMoveX(tr, 10, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // 10.1 s is 20 whole legs of 0.5 s plus 0.1 s. After an even number of legs the tween is outward
  // bound again, a fifth of the way to 10, hence x near 2.
  world.Advance(10.1);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(X(), 2, 0.2) << "on an outward leg";
  // An endless tween has no last loop, so completing it finishes the leg under way; that leg is
  // outward, which is why x lands on 10 and not 0.
  t.Complete();
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItStandsCompleteJumpsToTheEnd) {
  auto killed = tween::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnComplete(Note("killed: complete")).OnKill(Note("killed: kill"));
  world.StepFrames(30);
  killed.Kill();
  EXPECT_FALSE(killed.IsActive());
  world.StepFrames(30);
  EXPECT_NEAR(X(), 5, 1e-3);
  // A plain kill reports the kill without a completion, and the 30 further frames leave x where it
  // was.
  EXPECT_EQ(events, (std::vector<std::string>{"killed: kill"}));

  events.clear();
  auto completed = tween::LocalMoveY(tr, 4, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  world.StepFrames(10);
  completed.Complete();
  EXPECT_EQ(tr.localPosition().y, 4.0f);
  // The tween has already ended, so neither this call nor the kill after it may add a second
  // event.
  completed.Complete();
  completed.Kill();
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));

  events.clear();
  auto viaKill = tween::LocalMoveZ(tr, 3, 1).OnComplete(Note("complete"));
  // Passing true completes the tween on the way out: the end value is written and the completion
  // callback runs, though no frame has been stepped.
  viaKill.Kill(true);  // before it ever ran
  EXPECT_EQ(tr.localPosition().z, 3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, KillAllOfATarget) {
  auto* other = engine::GameObject::Create("other");
  auto a = tween::LocalMoveX(tr, 10, 1);
  auto b = tween::Scale(tr, 2, 1).OnComplete(Note("scale complete"));
  auto c = tween::LocalMoveX(other->transform(), 10, 1);
  float v = 0;
  // A tween built from a getter and a setter names no object by itself. SetTarget ties it to the
  // box, and that is how killing by target finds it.
  auto d = tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetTarget(box);
  world.StepFrames(10);
  EXPECT_TRUE(tween::IsTweening(tr));
  // Killing through the transform ends a, b and also d, whose target was given as the game object,
  // which makes 3. The tween on the other object is left running.
  EXPECT_EQ(tween::Kill(tr), 3);
  EXPECT_FALSE(a.IsActive() || b.IsActive() || d.IsActive());
  EXPECT_TRUE(c.IsActive());
  EXPECT_FALSE(tween::IsTweening(*box));
  EXPECT_TRUE(events.empty());

  auto e = tween::Scale(tr, 3, 1).OnComplete(Note("complete"));
  // The lookup also works the other way: the scale was made on the transform and is found through
  // the game object.
  EXPECT_EQ(tween::Kill(*box, true), 1);
  EXPECT_EQ(tr.localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

// Gives a tween a plain field to drive whose lifetime ends with the object that carries the
// component.
struct Holder : engine::Behaviour {
  float value = 0;
};

TEST_F(TweenTest, TweensOfADestroyedTargetEndSilently) {
  auto* holder = box->AddComponent<Holder>();
  // Both lambdas hold a bare pointer to the component. Naming it as the target lets the tween end
  // when the component is destroyed, before the pointer is used again.
  auto value = tween::To([holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1)
                   .SetTarget(holder)
                   .OnUpdate(Note("value update"))
                   .OnComplete(Note("value complete"))
                   .OnKill(Note("value kill"));
  auto move = tween::LocalMove(tr, {5, 5, 0}, 1).OnComplete(Note("move complete")).OnKill(Note("move kill"));
  auto* child = engine::GameObject::Create("child", &tr);
  // The sequence is given no target of its own. Its member acts on a child of the box, so
  // destroying the box takes that target away as well.
  auto seq = tween::Sequence::Create();
  seq.Append(tween::Scale(child->transform(), 2, 1)).AppendCallback(Note("sequence callback")).OnKill(Note("sequence kill"));

  world.StepFrames(10);
  // Drops the updates logged so far, so that the next count covers just the frame in which the box
  // is destroyed.
  events.clear();
  engine::Destroy(box);
  world.Step();  // the object works until the end of this frame
  // The value tween is the one with an update callback here, so a frame that still runs adds
  // exactly one event. No kill or completion is reported for the destroyed targets.
  EXPECT_EQ(events.size(), 1u) << "one last update before the flush";
  events.clear();
  world.StepFrames(120);  // a touch of the freed objects would trip the address sanitizer
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(value.IsActive() || move.IsActive() || seq.IsActive());
  // The handles outlive their tweens; these calls must have no effect and raise no callback.
  move.Complete();
  move.Kill(true);
  seq.Restart();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(world.Module<tween::Tweens>().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillCompleteOrStartTweens) {
  int updates = 0;
  // The handle is declared before the tween is made so that the callback can capture it by
  // reference and find it filled in when it runs.
  tween::Tween self;
  self = tween::LocalMoveX(tr, 10, 1).OnUpdate([&] {
    if (++updates == 3) self.Kill();
  }).OnComplete(Note("never"));
  world.StepFrames(10);
  // The kill in the third update takes effect at once: the other 7 of the 10 frames bring no
  // further call.
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(self.IsActive());

  int completes = 0;
  tween::Tween jump;
  // Completing from inside the tween's own update must not complete it a second time when the
  // frame goes on, hence a count of exactly 1.
  jump = tween::LocalMoveY(tr, 2, 1).OnUpdate([&] { jump.Complete(); }).OnComplete([&] { ++completes; });
  world.Step();
  EXPECT_EQ(tr.localPosition().y, 2.0f);
  EXPECT_EQ(completes, 1);

  // A callback may replace itself (the read-and-replace pattern) and go on using its captures.
  tween::Tween swap;
  std::string label = "first update";
  // The label is copied into the callback that is about to be replaced. Reading it after the
  // replacement works only if the running callback is kept alive until it returns.
  swap = tween::LocalMoveY(tr, 0, 1).OnUpdate([&, label] {
    swap.OnUpdate(Note("later update"));
    events.push_back(label);
  });
  world.StepFrames(2);
  swap.Kill();
  EXPECT_EQ(events, (std::vector<std::string>{"first update", "later update"}));
  events.clear();

  // A tween made in a completion callback begins on the next step.
  tween::Tween next;
  // The duration is a single frame, so this tween completes in the first step and its callback
  // creates the next one within that same step.
  tween::LocalMoveZ(tr, 1, 1.0f / 60).SetEase(Ease::Linear).OnComplete([&] {
    next = tween::LocalMoveZ(tr, 0, 1).SetEase(Ease::Linear).OnKill([&] { next = {}; });
  });
  world.Step();
  EXPECT_EQ(tr.localPosition().z, 1.0f);
  ASSERT_TRUE(next.IsActive());
  world.Step();
  // After one step the new tween has covered one sixtieth of its way from 1 to 0. Had it also
  // moved in the step that created it, it would be two sixtieths along.
  EXPECT_NEAR(tr.localPosition().z, 1 - 1.0f / 60, 1e-4);
  next.Kill();  // its kill callback drops the very handle it was killed through
  EXPECT_FALSE(next);
  EXPECT_TRUE(std::find(events.begin(), events.end(), "never") == events.end());
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessTheyRunOnRealTime) {
  engine::Time::SetTimeScale(0.5f);
  auto scaled = tween::LocalMoveX(tr, 10, 1);
  auto real = tween::LocalMoveY(tr, 10, 1).SetUpdate(true);
  world.StepFrames(60);
  EXPECT_FALSE(real.IsActive());
  EXPECT_TRUE(scaled.IsActive());
  // At half speed the one-second tween needs 120 frames; 60 have passed, so 60 remain. The
  // real-time tween was done after the first 60.
  EXPECT_EQ(FramesUntil([&] { return !scaled.IsActive(); }), 60);
  engine::Time::SetTimeScale(0);
  auto frozen = tween::LocalMoveX(tr, 0, 0.1f);
  // With a time scale of 0 no amount of stepping moves the tween, though its 0.1 s would be just 6
  // frames.
  world.StepFrames(60);
  EXPECT_TRUE(frozen.IsActive());
  EXPECT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, PausePlayRestart) {
  auto t = tween::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f);
  t.OnStart(Note("start"));
  // 45 frames are 0.75 s, of which the delay takes 0.25 s, leaving half of the move. Elapsed
  // reports this 0.5 and leaves the delay out.
  world.StepFrames(45);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  world.StepFrames(30);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_NEAR(t.Elapsed(), 0.5, 1e-3);
  t.Play();
  world.StepFrames(15);
  EXPECT_NEAR(X(), 7.5, 1e-3);
  t.Restart();
  EXPECT_EQ(X(), 0.0f) << "back at the start values first taken";
  // The delay is 15 frames, so 14 leave the box at its start.
  world.StepFrames(14);
  EXPECT_EQ(X(), 0.0f) << "the delay runs again";
  // One frame of delay is left, then 60 of movement: 1 + 60 = 61.
  EXPECT_EQ(FramesUntil([&] { return !t.IsActive(); }), 61);
  // Restarting replays the movement but does not report the start a second time.
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
}

TEST_F(TweenTest, RotationsShortWayBeyond360AndRelative) {
  auto spin = tween::LocalRotate(tr, {0, 0, 720}, 1, tween::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  world.StepFrames(15);
  // The angles read back are the ones written, not folded into 0 to 360; otherwise 540 and 720
  // could not be told from 180 and 0.
  EXPECT_NEAR(tr.localEulerAngles().z, 180, 1e-2);
  world.StepFrames(30);
  EXPECT_NEAR(tr.localEulerAngles().z, 540, 1e-2) << "two whole turns, not the short way";
  world.StepFrames(15);
  EXPECT_EQ(tr.localEulerAngles().z, 720.0f);

  tr.SetLocalEulerAngles({0, 0, 350});
  // The short way from 350 to 10 is 20 degrees forward, so the middle is 360, the same direction
  // as 0. The long way back would pass through 180.
  tween::LocalRotate(tr, {0, 0, 10}, 1).SetEase(Ease::Linear);
  world.StepFrames(30);
  float z = tr.localEulerAngles().z;
  EXPECT_NEAR(std::fmod(z + 360, 360), 0, 1e-2) << "through 0, the short way (z=" << z << ")";
  world.StepFrames(30);
  // The turn ends at 360 + 10, yet the stored angle is the 10 that was asked for.
  EXPECT_EQ(tr.localEulerAngles().z, 10.0f);

  tr.SetLocalEulerAngles({0, 0, 30});
  // Relative turns add to the start: the end is 30 - 360 = -330 and the middle 30 - 180 = -150, so
  // a full turn is not shortened to nothing.
  tween::LocalRotate(tr, {0, 0, -360}, 2).SetRelative().SetEase(Ease::Linear);
  world.StepFrames(60);
  EXPECT_NEAR(tr.localEulerAngles().z, -150, 1e-2);
  world.StepFrames(60);
  EXPECT_EQ(tr.localEulerAngles().z, -330.0f);

  // A wheel resting at a whole turn makes one turn to -360, not two.
  tr.SetLocalEulerAngles({0, 0, 360});
  tween::LocalRotate(tr, {0, 0, -360}, 1, tween::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  world.StepFrames(30);
  // Starting from 360 as stored, the middle would be 0. The expected -180 means that the start is
  // taken as 0.
  EXPECT_NEAR(tr.localEulerAngles().z, -180, 1e-2);
}

TEST_F(TweenTest, AxisMovesCombineAndWorldMovesFollowTheParent) {
  // Each of these two moves changes its own axis and leaves the other alone, so they can run on
  // one transform at different speeds.
  tween::LocalMoveX(tr, 4, 0.5f);
  tween::LocalMoveY(tr, -2, 1);
  world.Advance(1);
  EXPECT_EQ(tr.localPosition(), Vector3(4, -2, 0));

  auto* child = engine::GameObject::Create("child", &tr);
  tween::Move(child->transform(), {10, 10, 0}, 0.5f);
  // Both tweens end together and disagree on z: the first aims at 0, this one at 7. The expected 7
  // relies on the tween made later writing last.
  tween::MoveZ(child->transform(), 7, 0.5f);
  world.Advance(0.5);
  EXPECT_TRUE(engine::Approximately(child->transform().position(), {10, 10, 7}));
  // The parent stands at (4, -2, 0), so the world position (10, 10, 7) is (6, 12, 7) in its space.
  EXPECT_TRUE(engine::Approximately(child->transform().localPosition(), {6, 12, 7}));
}

TEST_F(TweenTest, ValueTweensOfEachKind) {
  int count = 10;
  std::vector<int> seen;
  // Logs a value just when it differs from the last one, so the list shows that the integer passes
  // through every number from 10 to 0 without skipping or going back.
  tween::To([&] { return count; }, [&](int v) { count = v; }, 0, 1).SetEase(Ease::Linear).OnUpdate([&] {
    if (seen.empty() || seen.back() != count) seen.push_back(count);
  });
  engine::Color c = engine::Color::white();
  tween::To([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color(0, 0, 0, 0), 1).SetEase(Ease::Linear);
  engine::Color faded{0.2f, 0.4f, 0.6f, 1};
  tween::Alpha([&] { return faded; }, [&](engine::Color v) { faded = v; }, 0, 0.5f);
  Vector3 v{};
  tween::To([&] { return v; }, [&](Vector3 x) { v = x; }, Vector3{1, 2, 3}, 1);
  float f = 1;
  tween::To([&] { return f; }, [&](float x) { f = x; }, 2, 1).SetRelative();  // an int end on a float value
  world.StepFrames(30);
  EXPECT_NEAR(c.r, 0.5f, 1e-3);
  EXPECT_NEAR(c.a, 0.5f, 1e-3);
  // This tween lasts 0.5 s and is over after 30 frames, while the others are halfway.
  EXPECT_EQ(faded.a, 0.0f);
  EXPECT_EQ(faded.r, 0.2f) << "only the alpha changes";
  world.StepFrames(30);
  EXPECT_EQ(seen, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(c, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(v, Vector3(1, 2, 3));
  EXPECT_EQ(f, 3.0f);
}

TEST_F(TweenTest, SpeedBasedDurationsComeFromTheDistance) {
  // With a speed-based tween the 5 is units per second, so 10 units take 2 s. The distance is not
  // known until the start value is read, and so the duration stays 0 until the first step.
  auto move = tween::LocalMoveX(tr, 10, 5).SetSpeedBased().SetEase(Ease::Linear);
  EXPECT_EQ(move.Duration(), 0.0f) << "unknown until it begins";
  world.Step();
  EXPECT_FLOAT_EQ(move.Duration(), 2);
  // One of the 120 frames was already stepped to learn the duration.
  EXPECT_EQ(FramesUntil([&] { return !move.IsActive(); }), 119);
  EXPECT_EQ(X(), 10.0f);
}

TEST_F(TweenTest, PathThroughPointsFromTheCurrentPosition) {
  // A straight path is as long as the line; the first point on the start is dropped.
  tween::CatmullRomPath line({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  EXPECT_NEAR(line.Length(), 8, 1e-4);
  EXPECT_TRUE(engine::Approximately(line.PointAt(0.25f), {2, 0, 0}));

  tr.SetPosition({0, 0, 0});
  std::vector<Vector3> points{{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
  tween::CatmullRomPath arch({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
  // The curve bows outside the two straight chords, each the square root of 50 long, so its length
  // must exceed their sum.
  ASSERT_GT(arch.Length(), 2 * std::sqrt(50.0f));
  const float speed = 4;
  auto t = tween::Path(tr, points, speed).SetSpeedBased().SetEase(Ease::Linear);
  world.Step();
  EXPECT_NEAR(t.Duration(), arch.Length() / speed, 1e-5);
  // Subtracts the frame stepped above, so that the total comes to half the duration.
  world.Advance(t.Duration() / 2 - 1.0 / 60);
  EXPECT_TRUE(engine::Approximately(tr.position(), {5, 5, 0}, 2e-2)) << "half the length is the middle point";
  EXPECT_TRUE(world.AdvanceUntil([&] { return !t.IsActive(); }, 10));
  EXPECT_EQ(tr.position(), Vector3(10, 0, 0));

  // Fixed duration, relative points, local space.
  tr.SetLocalPosition({1, 1, 0});
  // Relative points are offsets from the start, not from one another: (1, 1) plus the last point
  // (2, 2) gives (3, 3), where chained offsets would give (5, 3).
  tween::LocalPath(tr, {{2, 0, 0}, {2, 2, 0}}, 0.5f).SetRelative();
  world.Advance(0.5);
  EXPECT_EQ(tr.localPosition(), Vector3(3, 3, 0));
}

TEST_F(TweenTest, SequenceTimingAndCallbackOrder) {
  auto seq = tween::Sequence::Create();
  auto at = [&](std::string what) {
    return [this, what] { events.push_back(what + " @" + std::to_string(engine::Time::frameCount())); };
  };
  // Before the prepend, the first move fills 0 to 1 s, the scale 0 to 0.5, the interval 1 to 1.5,
  // and the second move 1.5 to 2.5. Prepending 0.5 s shifts all of it, inserted callback included:
  // 0.25 becomes 0.75 s, or frame 45, and the end becomes 3 s, or frame 180.
  seq.Append(tween::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnComplete(at("first move")))
      .Join(tween::Scale(tr, 2, 0.5f).OnComplete(at("scale")))
      .AppendInterval(0.5f)
      .AppendCallback(at("callback"))
      .Append(tween::LocalMoveX(tr, 20, 1).SetEase(Ease::Linear).OnStart(at("second start")))
      .InsertCallback(0.25f, at("inserted"))
      .PrependInterval(0.5f)
      .OnComplete(at("sequence"));
  EXPECT_FLOAT_EQ(seq.Duration(), 3);
  // The second move now covers 2 to 3 s, so at 2.5 s it is halfway from 10 to 20.
  world.Advance(2.5);
  EXPECT_NEAR(X(), 15, 1e-3) << "the second move starts where the first ended";
  world.Advance(0.5);
  EXPECT_EQ(X(), 20.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"inserted @45", "scale @60", "first move @90", "callback @120",
                                              "second start @120", "sequence @180"}));
}

TEST_F(TweenTest, EndlessSequenceReplaysFromItsStart) {
  // Wait, then nudge sideways and back three times, without end.
  int rounds = 0;
  auto seq = tween::Sequence::Create();
  seq.AppendInterval(1)
      .Append(tween::LocalMoveX(tr, 0.4f, 0.2f).SetRelative().SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo))
      .AppendCallback([&] { ++rounds; })
      .SetLoops(-1);
  // One round is 1 s of waiting plus 6 legs of 0.2 s. Passing false asks for this single round, as
  // the loops have no end.
  EXPECT_FLOAT_EQ(seq.Duration(false), 2.2f);
  // 0.1 s into the first leg is half of 0.4. Advancing by whole rounds of 2.2 s must bring back
  // the same 0.2.
  world.Advance(1.1);
  EXPECT_NEAR(X(), 0.2, 1e-3);
  world.Advance(2.2);
  EXPECT_NEAR(X(), 0.2, 1e-3) << "the same point of the next round, not drifting";
  EXPECT_EQ(rounds, 1);
  world.Advance(2.2 * 3);
  EXPECT_EQ(rounds, 4);
  EXPECT_TRUE(seq.IsActive());
  seq.Kill();
  world.Advance(3);
  EXPECT_NEAR(X(), 0.2, 1e-3);
}

TEST_F(TweenTest, YoyoSequencePlaysBackSilently) {
  auto seq = tween::Sequence::Create();
  seq.Append(tween::LocalMoveX(tr, 10, 0.5f).SetEase(Ease::Linear))
      .AppendCallback(Note("middle"))
      .Append(tween::LocalMoveY(tr, 4, 0.5f).SetEase(Ease::Linear))
      .SetLoops(4, LoopType::Yoyo)
      .OnStepComplete(Note("leg"));
  // A leg lasts 1 s. At 1.25 s the second leg has played 0.25 s backwards, so y is halfway down
  // from 4 and x has not begun to return.
  world.Advance(1.25);
  EXPECT_TRUE(engine::Approximately(tr.localPosition(), {10, 2, 0}, 1e-3)) << "on the way back";
  world.Advance(0.5);
  EXPECT_TRUE(engine::Approximately(tr.localPosition(), {5, 0, 0}, 1e-3));
  // The total is now 3 s, the end of the third leg, which runs forward, so both moves stand at
  // their ends.
  world.Advance(1.25);
  EXPECT_TRUE(engine::Approximately(tr.localPosition(), {10, 4, 0}, 1e-3));
  world.Advance(1);
  EXPECT_EQ(tr.localPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(seq.IsActive());
  // The middle callback runs on the two forward legs and stays silent on the two backward ones,
  // while every leg reports its own end.
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "leg", "leg", "middle", "leg", "leg"}));
}

TEST_F(TweenTest, SequenceKilledFromItsOwnCallbackRunsNothingMore) {
  tween::Sequence seq = tween::Sequence::Create();
  seq.AppendCallback(Note("one"))
      .AppendInterval(0.1f)
      .AppendCallback([&] { seq.Kill(); })
      .AppendCallback(Note("never"))
      .Append(tween::LocalMoveX(tr, 5, 1).OnKill(Note("member kill")))
      .OnComplete(Note("never"));
  world.Advance(2);
  EXPECT_EQ(events, (std::vector<std::string>{"one", "member kill"}));
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(TweenTest, IntervalOnlySequenceAndDelayedCall) {
  // The returned handle is dropped at once, and the sequence must run on without it.
  tween::Sequence::Create().AppendInterval(5).OnComplete(Note("retry"));
  auto call = tween::DelayedCall(1, Note("called"));
  auto cancelled = tween::DelayedCall(1, Note("cancelled"));
  world.Advance(0.5);
  cancelled.Kill();
  world.Advance(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"called"}));
  // The total is 5 s, the length of the interval, so a sequence without any tween in it still
  // completes on time.
  world.Advance(4);
  EXPECT_EQ(events, (std::vector<std::string>{"called", "retry"}));
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotPlay) {
  // Empties the log so that the lines counted at the end come from this test.
  engine::Log::Clear();
  auto started = tween::LocalMoveX(tr, 1, 1);
  world.Step();
  auto seq = tween::Sequence::Create();
  // A tween that has already run a frame is refused and carries on by itself, and an empty handle
  // is refused too. The member with endless loops is cut to one round, since otherwise the
  // sequence would have no length.
  seq.Append(started).Append(tween::Tween{}).Append(tween::LocalMoveY(tr, 1, 1).SetLoops(-1));
  EXPECT_FLOAT_EQ(seq.Duration(), 1) << "the endless member plays once; the others are left out";
  EXPECT_TRUE(started.IsActive());
  world.Step();
  // The sequence has begun by now, so the interval is refused and the duration stays at 1.
  seq.AppendInterval(3);
  EXPECT_FLOAT_EQ(seq.Duration(), 1);
  EXPECT_GE(engine::Log::Lines().size(), 3u);
}

}  // namespace

/*
 * Checks two building blocks: a pool that hands out copies of a template, and a state machine
 * together with a component that filters its transitions. The pool tests follow copies between the
 * free and the in-use side by counts and by pointer identity. The state machine test uses states
 * that write each call into their owner's log, so that the order of enter, execute and exit can be
 * compared as one list. States are registered by pointer and remain owned by the test or the
 * component that declares them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/AbstractStateController.h"
#include "core/FSMState.h"
#include "core/FiniteStateMachine.h"
#include "core/GenericPool.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "support/WorldFixture.h"

namespace {

// Has no behaviour of its own; it gives the pool a component type to hand out.
class Obstacle : public engine::Behaviour {};

engine::Template ObstacleTemplate() {
  return engine::Template{"Obstacle", [](engine::Transform* parent) {
                            auto* go = engine::GameObject::Create("Obstacle", parent);
                            go->AddComponent<Obstacle>();
                            return go;
                          }};
}

using PoolTest = testing_support::WorldFixture;

TEST_F(PoolTest, MakesInactiveCopiesNamedLikeTheTemplateAndGrowsPastItsCapacity) {
  auto* owner = engine::GameObject::Create("Runner");
  core::GenericPool<Obstacle> pool(nullptr, ObstacleTemplate(), 10, &owner->transform());

  // The pool parents its copies under a holder named after the template with "Pool" added, and
  // places that holder under the given parent.
  engine::GameObject* holder = engine::GameObject::Find("ObstaclePool");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().parent(), &owner->transform());
  ASSERT_EQ(holder->transform().childCount(), 10);
  for (auto* child : holder->transform().children()) {
    EXPECT_EQ(child->gameObject().name, "Obstacle");
    EXPECT_FALSE(child->gameObject().activeSelf());
  }

  std::set<Obstacle*> handed;
  // A set drops duplicates, so a size of 11 proves that no copy was handed out twice.
  for (int i = 0; i < 11; ++i) handed.insert(pool.GetObjectFromPool());
  EXPECT_EQ(handed.size(), 11u) << "the eleventh get makes a new copy";
  EXPECT_EQ(pool.ActiveObjectsCount(), 11);
  EXPECT_EQ(pool.FreeToUseObjectsCount(), 0);
  for (Obstacle* o : handed) EXPECT_TRUE(o->gameObject().activeSelf());

  // The free side is empty at this point, so this call makes a twelfth copy. That is why 12 are
  // free after the release below.
  Obstacle* hidden = pool.GetObjectFromPool(false);
  EXPECT_FALSE(hidden->gameObject().activeSelf());
  EXPECT_TRUE(pool.IsObjectExistInPool(hidden)) << "an inactive copy handed out still counts as in use";

  pool.ReleaseAllObjects();
  EXPECT_EQ(pool.ActiveObjectsCount(), 0);
  EXPECT_EQ(pool.FreeToUseObjectsCount(), 12);
  EXPECT_EQ(pool.GetInfo(), "Prefab: Obstacle; inUsePool: 0; freePool: 12;");
}

TEST_F(PoolTest, ReleasingACopyThatIsNotInUseLeavesTheFreeStackAlone) {
  // With a capacity of 0 the pool starts empty, and the first get has to make the copy.
  core::GenericPool<Obstacle> pool(nullptr, ObstacleTemplate(), 0);
  Obstacle* a = pool.GetObjectFromPool();
  pool.ReleaseObject(a);
  // If the second release pushed the copy again, two would be free and both of the later gets
  // would return the same object.
  pool.ReleaseObject(a);  // twice
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<Obstacle>();
  pool.ReleaseObject(stranger);  // never from this pool
  pool.ReleaseObject(nullptr);

  EXPECT_EQ(pool.FreeToUseObjectsCount(), 1);
  // The pool must not switch off an object that it did not hand out.
  EXPECT_TRUE(stranger->gameObject().activeSelf());
  Obstacle* first = pool.GetObjectFromPool();
  Obstacle* second = pool.GetObjectFromPool();
  // The released copy is reused first; the free side is then empty, so the second get makes a new
  // one.
  EXPECT_EQ(first, a);
  EXPECT_NE(second, first) << "one copy is never handed out twice";
  EXPECT_TRUE(engine::Log::Contains("log", "not in use"));

  EXPECT_EQ(pool.GetFirstActiveObject(), first);
  // Asking for more than are in use gives what there is: 2 instead of 5.
  EXPECT_EQ(pool.GetRangeActiveObjects(5).size(), 2u);
  pool.ReleaseAllObjects();
  EXPECT_EQ(pool.GetFirstActiveObject(), nullptr);
}

// ---- state machine ----

enum class Mode { None, Idle, Run };

struct Owner {
  std::vector<std::string> log;
};

class ModeState : public core::FSMState<Owner, Mode> {
 public:
  ModeState(Mode id, const char* name) : id_(id), name_(name) {}
  Mode StateID() const override { return id_; }
  // The entries land in the owner that was passed to the machine, which shows that entity points
  // to it once the state is in use.
  void Enter() override { entity->log.push_back(std::string("enter ") + name_); }
  void Execute() override { entity->log.push_back(std::string("execute ") + name_); }
  void Exit() override { entity->log.push_back(std::string("exit ") + name_); }

 private:
  Mode id_;
  const char* name_;
};

TEST(StateMachineTest, ChangesRevertsAndRefusesUnknownIds) {
  Owner owner;
  core::FiniteStateMachine<Owner, Mode> fsm(&owner);
  fsm.Awake();
  ModeState idle(Mode::Idle, "idle"), run(Mode::Run, "run");
  fsm.RegisterState(&idle);
  fsm.RegisterState(&run);

  EXPECT_EQ(fsm.GetCurrentState(), Mode::None) << "no current state yet";
  fsm.ChangeState(Mode::Idle);
  fsm.RevertToPreviousState();  // previous is none: nothing happens
  EXPECT_EQ(fsm.GetCurrentState(), Mode::Idle);
  fsm.Update();
  fsm.ChangeState(Mode::Run);
  fsm.RevertToPreviousState();
  // The revert with no previous state adds no entry. Each real change logs the exit of the old
  // state before the enter of the new one, and the second revert behaves like an ordinary change
  // back to idle.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"enter idle", "execute idle", "exit idle", "enter run", "exit run",
                                                 "enter idle"}));

  fsm.UnregisterState(&run);
  // Caught by hand because the message is compared as well; its text must match letter for letter,
  // spelling included.
  try {
    fsm.ChangeState(Mode::Run);
    FAIL() << "an unregistered id must raise";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "There is no State assiciated with that definition");
  }
  // The refused change leaves the current state in place.
  EXPECT_EQ(fsm.GetCurrentState(), Mode::Idle);

  // Registration needs the state's id, and the base class raises an error instead of giving one.
  core::FSMState<Owner, Mode> bare;
  EXPECT_THROW(fsm.RegisterState(&bare), std::logic_error) << "the base has no id";
}

// Declared ahead because the two types refer to each other: the state names Door as its owner
// type, and Door holds its states as members.
class Door;
class DoorState : public core::FSMState<Door, Mode> {
 public:
  explicit DoorState(Mode id) : id_(id) {}
  Mode StateID() const override { return id_; }

 private:
  Mode id_;
};

class Door : public core::AbstractStateController<Door, Mode> {
 public:
  DoorState idle{Mode::Idle};
  DoorState run{Mode::Run};

 protected:
  // The states become known to the machine only here, so Init() has to run before the first
  // ChangeState().
  void OnInit() override {
    _stateMachine->RegisterState(&idle);
    _stateMachine->RegisterState(&run);
  }
  // Only Run has a condition. Idle is accepted from everywhere, including from no state at all.
  bool IsValidTransition(Mode m) override { return m != Mode::Run || GetCurrentState() == Mode::Idle; }
};

TEST_F(PoolTest, StateControllerOnlyTakesValidTransitions) {
  auto* door = engine::GameObject::Create("Door")->AddComponent<Door>();
  door->Init();
  door->ChangeState(Mode::Run);
  // A refused transition is quiet: nothing is thrown and the controller stays where it was.
  EXPECT_EQ(door->GetCurrentState(), Mode::None) << "run only follows idle";
  door->ChangeState(Mode::Idle);
  door->ChangeState(Mode::Run);
  EXPECT_EQ(door->GetCurrentState(), Mode::Run);
}

}  // namespace

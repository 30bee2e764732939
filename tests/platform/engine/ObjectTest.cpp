/*
 * Checks the life of game objects and components: when hooks run, when destruction takes effect,
 * and how hierarchy, activity, tags and scene loads affect them. Probe writes its hooks to g_log,
 * and tests drive the world with Step, which starts components, updates them, carries out scene
 * loads and flushes destroyed objects. Ref handles show whether an object is still there without
 * touching freed memory. The Event tests need no world and cover changes to the handler list
 * during a raise and the lifetime of a Connection. The last test covers component lookup by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

std::vector<std::string> g_log;

// Logs every hook but Update, which only counts. The count is written into the Start line, so
// "updates=0" proves that Start came before the first Update.
class Probe : public engine::Behaviour {
 public:
  std::string tag = "probe";
  int updates = 0;
  bool destroyInAwake = false;
  void Awake() override {
    g_log.push_back(tag + ".Awake");
    // Destroy only marks the object, so the hook can finish and the component remains valid until
    // the flush.
    if (destroyInAwake) engine::Destroy(&gameObject());
  }
  void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
  void Start() override { g_log.push_back(tag + ".Start(updates=" + std::to_string(updates) + ")"); }
  void Update() override { ++updates; }
  void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

class ObjectTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_log.clear();
  }
};

TEST_F(ObjectTest, StartRunsOnceBeforeTheFirstUpdateEvenForObjectsMadeMidFrame) {
  auto* go = engine::GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"})) << "made outside a batch: hooks at once";
  Step();
  Step();
  EXPECT_EQ(p->updates, 2);
  // Still the last entry after two steps, since Update writes nothing and Start is not repeated.
  EXPECT_EQ(g_log.back(), "probe.Start(updates=0)");
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "probe.Start(updates=0)"), 1);
}

TEST_F(ObjectTest, DestroyedObjectWorksUntilTheFlushThenHandlesAreEmpty) {
  auto* go = engine::GameObject::Create("a");
  auto* child = engine::GameObject::Create("child", &go->transform());
  auto* p = child->AddComponent<Probe>();
  engine::Ref<Probe> ref(p);
  engine::Ref<engine::GameObject> goRef(go);
  Step();

  // Takes the child along with its parent, but only at the flush inside the next Step; until then
  // both handles stay valid.
  engine::Destroy(go);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->gameObject().name, "child") << "still usable in the frame it was destroyed";
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  // An empty handle gives null from get() but throws when dereferenced.
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_THROW((void)*ref, engine::MissingReference);
  EXPECT_EQ(g_log.back(), "probe.OnDestroy");
}

TEST_F(ObjectTest, RootMovedUnderAnotherRootGoesWithIt) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  b->transform().SetParent(&a->transform());
  // A root given a parent leaves the scene's list of roots; were it still listed, it would be
  // reached twice when the tree is destroyed.
  EXPECT_EQ(world->activeScene()->GetRootGameObjects(), (std::vector<engine::GameObject*>{a}));
  engine::Ref<engine::GameObject> bRef(b);
  engine::Destroy(a);
  Step();
  EXPECT_FALSE(bRef);
  EXPECT_TRUE(world->activeScene()->GetRootGameObjects().empty());
}

TEST_F(ObjectTest, ChildMovedOutBeforeTheFlushSurvives) {
  auto* go = engine::GameObject::Create("a");
  auto* child = engine::GameObject::Create("child", &go->transform());
  engine::Ref<engine::GameObject> childRef(child);
  engine::Destroy(go);
  // What gets destroyed is decided by the hierarchy at the flush, so a child detached after
  // Destroy but before Step is spared.
  child->transform().SetParent(nullptr);
  Step();
  EXPECT_TRUE(childRef);
}

TEST_F(ObjectTest, DestroyedInItsOwnAwakeStillGetsDisableAndDestroy) {
  world->RegisterScene("S", [](engine::SceneBuilder&) {
    auto* p = engine::GameObject::Create("a")->AddComponent<Probe>();
    // Takes effect although it is set after AddComponent, because creation hooks wait until the
    // scene has been built. Outside a scene load, Awake would already have run.
    p->destroyInAwake = true;
  });
  world->LoadScene("S");
  Step();
  // Destruction in Awake does not cut the sequence short: the component is still enabled and
  // started before the flush disables and destroys it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "probe.Start(updates=0)",
                                             "probe.OnDisable", "probe.OnDestroy"}));
}

TEST_F(ObjectTest, DeactivationDisablesChildrenAndReactivationEnablesThem) {
  auto* go = engine::GameObject::Create("a");
  auto* child = engine::GameObject::Create("b", &go->transform());
  // Awake and OnEnable have already run under the default tag by the time the new one is assigned,
  // so the log is emptied before the part under test.
  go->AddComponent<Probe>()->tag = "a";
  child->AddComponent<Probe>()->tag = "b";
  g_log.clear();
  go->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the child's own flag and stays true; only the combined state follows the parent.
  EXPECT_TRUE(child->activeSelf());
  go->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"}));
}

TEST_F(ObjectTest, InactiveObjectIsAwokenWhenFirstActivated) {
  auto* go = engine::GameObject::Create("a");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  // Even Awake is held back on an inactive object, and stepping the world does not trigger it; the
  // first activation does.
  EXPECT_TRUE(g_log.empty());
  Step();
  EXPECT_FALSE(p->started());
  go->SetActive(true);
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"probe.Awake", "probe.OnEnable", "probe.Start(updates=0)"}));
}

TEST_F(ObjectTest, WorldPositionFollowsTheParentChain) {
  auto* a = engine::GameObject::Create("a");
  a->transform().SetLocalPosition({10, 0, 0});
  a->transform().SetLocalScale({2, 2, 1});
  a->transform().SetLocalEulerAngles({0, 0, 90});
  auto* b = engine::GameObject::Create("b", &a->transform());
  b->transform().SetLocalPosition({1, 0, 0});
  // The local point (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved
  // by the parent's position to (10, 2, 0).
  EXPECT_TRUE(engine::Approximately(b->transform().position(), {10, 2, 0}));
  // Passing true keeps the place in the world, so the parent's scale of 2 has to move into the
  // local scale of b.
  b->transform().SetParent(nullptr, true);
  EXPECT_TRUE(engine::Approximately(b->transform().position(), {10, 2, 0}));
  EXPECT_TRUE(engine::Approximately(b->transform().localScale(), {2, 2, 1}));
  auto* c = engine::GameObject::Create("c", &a->transform());
  // Setting a world position means undoing the parent's transform: the local position becomes (0,
  // 5, 0), which scales to (0, 10, 0), turns to (-10, 0, 0) and lands on the origin.
  c->transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(engine::Approximately(c->transform().position(), {0, 0, 0}));
}

TEST_F(ObjectTest, PersistentRootsSurviveSceneLoads) {
  world->RegisterScene("A", [](engine::SceneBuilder&) { engine::GameObject::Create("scene-object"); });
  world->RegisterScene("B", [](engine::SceneBuilder&) {});
  world->LoadScene("A");
  Step();
  auto* keeper = engine::GameObject::Create("keeper");
  // Takes the object out of the fate of scene A, so that loading B destroys "scene-object" but not
  // this one.
  engine::DontDestroyOnLoad(keeper);
  engine::Ref<engine::GameObject> keep(keeper);
  engine::Ref<engine::GameObject> sceneObj(engine::GameObject::Find("scene-object"));
  ASSERT_TRUE(sceneObj);
  world->LoadScene("B");
  Step();
  EXPECT_TRUE(keep);
  EXPECT_FALSE(sceneObj);
  EXPECT_EQ(world->activeScene()->name(), "B");
}

TEST_F(ObjectTest, UnknownSceneIsAnErrorAndChangesNothing) {
  world->LoadScene("Nowhere");
  Step();
  EXPECT_TRUE(engine::Log::Contains("log", "Nowhere"));
  // The scene with the empty name that was active from the start is still active, as the failed
  // load did not unload it.
  EXPECT_EQ(world->activeScene()->name(), "");
}

TEST(EventTest, HandlersAddedOrRemovedDuringARaise) {
  engine::Event<int> e;
  std::vector<std::string> calls;
  // Declared outside the handler, because a Connection cancels its subscription when destroyed; a
  // local one would end with the handler.
  engine::Connection second, late;
  auto first = e.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    second.Disconnect();  // removed during the raise: not called after
    // A handler added during a raise is left out of that raise and first runs in the next one,
    // with 2.
    late = e.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = e.Subscribe([&](int) { calls.push_back("second"); });
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  calls.clear();
  first.Disconnect();
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late 2"}));
}

TEST(EventTest, ConnectionCancelsWhenDestroyedAndOutlivesTheEvent) {
  int n = 0;
  // Outlives the event in the block below, so that disconnecting afterwards can be tried.
  engine::Connection keep;
  {
    engine::Event<> e;
    {
      auto c = e.Subscribe([&] { ++n; });
      e.Raise();
    }
    // The connection c has gone out of scope, so this raise reaches nobody and the count stays at
    // 1.
    e.Raise();
    EXPECT_EQ(n, 1);
    keep = e.Subscribe([&] { ++n; });
  }
  keep.Disconnect();  // the event is gone: nothing happens
  engine::Event<> none;
  none.Raise();  // no handler: nothing
}

TEST_F(ObjectTest, FindWithTagGivesTheFirstActiveObjectCarryingIt) {
  EXPECT_EQ(engine::GameObject::FindWithTag("COINS_END_POINT"), nullptr);
  auto* hidden = engine::GameObject::Create("hidden");
  hidden->tag = "COINS_END_POINT";
  // Created first and carrying the tag, but passed over because it is inactive.
  hidden->SetActive(false);
  auto* first = engine::GameObject::Create("first");
  first->tag = "COINS_END_POINT";
  auto* second = engine::GameObject::Create("second");
  second->tag = "COINS_END_POINT";
  EXPECT_EQ(engine::GameObject::FindWithTag("COINS_END_POINT"), first);
  engine::Destroy(first);
  // The flush has to happen first, since a destroyed object stays usable until then.
  Step();
  EXPECT_EQ(engine::GameObject::FindWithTag("COINS_END_POINT"), second);
}

}  // namespace

namespace {

// A second base puts the interface away from the component's own address.
struct Pressable {
  // The virtual destructor makes the type polymorphic, as a cast checked at run time requires.
  virtual ~Pressable() = default;
  int presses = 0;
};
class Button : public engine::Behaviour, public Pressable {};
class Knob : public engine::Behaviour, public Pressable {
 public:
  double turn = 0;
};
class Label : public engine::Behaviour {};

TEST_F(ObjectTest, ComponentLookupsFindEachKindOnEveryAsking) {
  auto* go = engine::GameObject::Create("panel");
  auto* label = go->AddComponent<Label>();
  auto* knob = go->AddComponent<Knob>();
  auto* button = go->AddComponent<Button>();
  // Asked again and again, as a frame does: the first asking and the later ones agree.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(go->GetComponent<Label>(), label);
    EXPECT_EQ(go->GetComponent<Button>(), button);
    // A base class matches all three components, and the one added first is returned.
    EXPECT_EQ(go->GetComponent<engine::Behaviour>(), label);
    EXPECT_EQ(go->GetComponents<engine::Behaviour>(), (std::vector<engine::Behaviour*>{label, knob, button}));
    // The static_cast moves the pointer to the Pressable part inside the object. ComponentCast
    // must give that same adjusted address, not the address of the component itself.
    EXPECT_EQ(engine::ComponentCast<Pressable>(knob), static_cast<Pressable*>(knob));
    EXPECT_EQ(engine::ComponentCast<Pressable>(button), static_cast<Pressable*>(button));
    // A component of another kind gives null, as does a null pointer, so callers can test the
    // result directly.
    EXPECT_EQ(engine::ComponentCast<Pressable>(label), nullptr);
    EXPECT_EQ(engine::ComponentCast<Knob>(button), nullptr);
    EXPECT_EQ(engine::ComponentCast<Label>(nullptr), nullptr);
  }
}

}  // namespace

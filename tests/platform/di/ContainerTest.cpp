/*
 * Checks how the dependency container binds, resolves, injects and disposes, using the world that
 * WorldFixture supplies. Small services and components append to g_log as they are initialised,
 * injected or awoken, so a test can compare whole call sequences. Some tests fill the project
 * container through BuildProjectContainer, which also runs initialisation, while others bind
 * straight onto projectContainer() and resolve at once. The last test adds a scene container on
 * top and follows lookups from the scene to the project.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

std::vector<std::string> g_log;

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};

class Greeter : public IGreeter {
 public:
  std::string Greet() override { return "hi"; }
};

class Service : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  explicit Service(std::string n = "?") : name(std::move(n)) {}
  void Initialize() override { g_log.push_back(name); }
  std::string name;
};
// Four separate types, because a binding is made per type; the name handed to Service is what
// later shows up in g_log.
struct Early : Service { Early() : Service("early") {} };
struct First : Service { First() : Service("first") {} };
struct Second : Service { Second() : Service("second") {} };
struct Late : Service { Late() : Service("late") {} };

class B;
class A {
 public:
  // Takes the other single in Inject, after construction, which is what lets A and B refer to each
  // other.
  void Inject(di::Container& c) { b = &c.Resolve<B>(); }
  B* b = nullptr;
};
class B {
 public:
  void Inject(di::Container& c) { a = &c.Resolve<A>(); }
  A* a = nullptr;
};

class NeedsArgs {
 public:
  // Everything is asked for with TryResolve, so whatever the container lacks leaves the member at
  // its default instead of throwing.
  void Inject(di::Container& c) {
    greeter = c.TryResolve<IGreeter>();
    missing = c.TryResolve<A>("nope");
    // The function is copied out of the container's object, because an extra argument is available
    // only during the Instantiate call.
    if (auto* cb = c.TryResolve<std::function<void()>>()) callback = *cb;
    if (auto* n = c.TryResolve<int>()) number = *n;
  }
  IGreeter* greeter = nullptr;
  A* missing = nullptr;
  std::function<void()> callback;
  int number = 0;
};

class Comp : public engine::Behaviour {
 public:
  void Inject(di::Container& c) override {
    g_log.push_back("inject");
    greeter = &c.Resolve<IGreeter>();
  }
  // The text logged depends on whether Inject has already set the pointer, so the log shows the
  // order of the two hooks.
  void Awake() override { g_log.push_back(greeter ? "awake with greeter" : "awake without"); }
  IGreeter* greeter = nullptr;
};

class NotBoundForInit : public di::IInitializable {
 public:
  void Initialize() override { g_log.push_back("should not run"); }
};

// Popup is 0 on purpose of the lookup below: an identifier of value 0 must not be taken for a
// binding without identifier.
enum class Mode { Popup = 0, Other = 1 };

class ContainerTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_log.clear();
  }
};

TEST_F(ContainerTest, InitialiseRunsInExecutionOrderThenBindingOrder) {
  world->BuildProjectContainer([](di::Container& c) {
    // Bound first but run last. First and Second have no explicit order, fall between -20 and 10,
    // and keep the order they were bound in.
    c.BindInterfacesAndSelfTo<Late>().WithExecutionOrder(10);
    c.BindInterfacesAndSelfTo<First>();
    c.BindInterfacesAndSelfTo<Early>().WithExecutionOrder(-20);
    c.BindInterfacesAndSelfTo<Second>();
    c.Bind<NotBoundForInit>();  // only the binding decides: not under the initialise contract
  });
  EXPECT_EQ(g_log, (std::vector<std::string>{"early", "first", "second", "late"}));
}

TEST_F(ContainerTest, BindingFormsAndIdentifiers) {
  auto& c = world->projectContainer();
  c.Bind<IGreeter>().To<Greeter>();
  Greeter given;
  c.Bind<Greeter>().WithId("given").FromInstance(&given);
  // Resolving IGreeter under Mode::Other forwards to the Greeter bound as "given", so it yields
  // the address of the local object, not a new Greeter.
  c.Bind<IGreeter>().WithId(Mode::Other).FromResolve<Greeter>("given");
  EXPECT_EQ(c.Resolve<IGreeter>().Greet(), "hi");
  EXPECT_EQ(&c.Resolve<IGreeter>(), &c.Resolve<IGreeter>()) << "single";
  EXPECT_EQ(&c.Resolve<Greeter>("given"), &given);
  EXPECT_EQ(c.TryResolve<IGreeter>(Mode::Other), &given);
  EXPECT_EQ(c.TryResolve<IGreeter>(Mode::Popup), nullptr);
  // An unbound type makes Resolve throw, where TryResolve returns null.
  EXPECT_THROW(c.Resolve<A>(), di::ResolveError);
  EXPECT_EQ(&c.Resolve<di::Container>(), &c);
}

TEST_F(ContainerTest, CyclesBetweenSinglesResolve) {
  auto& c = world->projectContainer();
  c.Bind<A>();
  c.Bind<B>();
  // Resolving A injects it, which resolves B, whose Inject asks for A again. That inner request
  // must get the A already under way, or the two would recurse without end.
  A& a = c.Resolve<A>();
  ASSERT_NE(a.b, nullptr);
  EXPECT_EQ(a.b->a, &a);
}

TEST_F(ContainerTest, ExtraArgumentsAndOptionalInjection) {
  auto& c = world->projectContainer();
  c.Bind<IGreeter>().To<Greeter>();
  int called = 0;
  // Extras are matched by type: the function reaches callback and 7 reaches number.
  auto obj = c.Instantiate<NeedsArgs>(std::function<void()>([&] { ++called; }), 7);
  EXPECT_NE(obj->greeter, nullptr);
  EXPECT_EQ(obj->missing, nullptr);
  EXPECT_EQ(obj->number, 7);
  obj->callback();
  EXPECT_EQ(called, 1);
  auto plain = c.Instantiate<NeedsArgs>();
  EXPECT_EQ(plain->number, 0) << "extras do not outlive their call";
}

TEST_F(ContainerTest, ComponentsAreInjectedBeforeTheirCreationHook) {
  world->BuildProjectContainer([](di::Container& c) {
    c.Bind<IGreeter>().To<Greeter>();
    // NonLazy has the component made while the container is built, so the log is already full
    // although nothing has resolved Comp.
    c.Bind<Comp>().FromNewComponentOnNewGameObject("service").NonLazy();
  });
  EXPECT_EQ(g_log, (std::vector<std::string>{"inject", "awake with greeter"}));
  auto* go = engine::GameObject::Find("service");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->persistent()) << "project services live across scene loads";

  g_log.clear();
  engine::Template t{"tmpl", [](engine::Transform* parent) {
                       auto* root = engine::GameObject::Create("tmpl", parent);
                       engine::GameObject::Create("inner", &root->transform())->AddComponent<Comp>();
                       return root;
                     }};
  // Comp sits on the "inner" child, so the search goes below the root, and the parent of the
  // result is the renamed copy of "tmpl".
  auto* comp = world->projectContainer().InstantiatePrefabForComponent<Comp>(t, nullptr);
  ASSERT_NE(comp, nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"inject", "awake with greeter"}));
  EXPECT_EQ(comp->gameObject().transform().parent()->gameObject().name, "tmpl(Clone)");

  g_log.clear();
  engine::Instantiate(t, nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"awake without"})) << "a copy without the container is not injected";
}

TEST_F(ContainerTest, SceneContainerFallsBackToTheProjectAndIsDisposedWithItsScene) {
  world->BuildProjectContainer([](di::Container& c) { c.Bind<IGreeter>().To<Greeter>(); });
  world->RegisterScene("S", [](engine::SceneBuilder& b) {
    engine::GameObject::Create("scene comp")->AddComponent<Comp>();
    // Greeter is bound in the scene alone. The scene container finds IGreeter through the project,
    // but the project cannot see the scene's Greeter.
    b.AddInstaller([](di::Container& c) { c.Bind<Greeter>(); });
  });
  world->RegisterScene("T", [](engine::SceneBuilder&) {});
  world->LoadScene("S");
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"inject", "awake with greeter"}));
  di::Container* sc = world->activeScene()->container();
  ASSERT_NE(sc, nullptr);
  EXPECT_NE(sc->TryResolve<IGreeter>(), nullptr);
  EXPECT_NE(sc->TryResolve<Greeter>(), nullptr);
  EXPECT_EQ(world->projectContainer().TryResolve<Greeter>(), nullptr);
  world->LoadScene("T");
  Step();
  // The container is fetched anew, since sc belonged to scene S, which this load has replaced.
  EXPECT_EQ(world->activeScene()->container()->TryResolve<Greeter>(), nullptr);
}

}  // namespace

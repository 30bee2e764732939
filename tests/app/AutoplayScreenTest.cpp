/*
 * Checks that the autoplayer's name look-ups return the visible objects a plain walk would, in
 * creation order, and keep doing so as the world changes. Tests create objects through Make(),
 * which records them in `made`, and Names() turns a result into texts such as "Button#8", with the
 * place in that list after the name. Objects of the same name can thus be told apart and their
 * order compared. One test takes a single look at a fixed world, the other looks, changes
 * something and looks again with the same Screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

using app::autoplay::Screen;

class AutoplayScreenTest : public testing_support::WorldFixture {
 protected:
  static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> out;
    for (const engine::GameObject* go : objects) out.push_back(go->name + "#" + std::to_string(Order(go)));
    return out;
  }
  // Where the object stands among the ones this test made.
  static int Order(const engine::GameObject* go) {
    // Compares pointers, as names repeat. An object the test did not make gives -1 and shows up as
    // "#-1" in the comparison.
    for (size_t i = 0; i < made.size(); ++i)
      if (made[i] == go) return static_cast<int>(i);
    return -1;
  }
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    made.push_back(engine::GameObject::Create(name, parent ? &parent->transform() : nullptr));
    return made.back();
  }
  // Static because the changes in the second test are plain function pointers, which cannot
  // capture the fixture. The pointers own nothing, and a destroyed object keeps its entry, so the
  // places of the others do not shift.
  static inline std::vector<engine::GameObject*> made;
  void TearDown() override {
    // Emptied by hand, since a static list would carry pointers from this world into the next
    // test.
    made.clear();
    WorldFixture::TearDown();
  }
};

// The look-ups group names by length and first letter: a name, its copies, longer and shorter
// names alike, hidden ones and creation order must still come out as a walk over all would.
TEST_F(AutoplayScreenTest, FindsWhatAWalkOverEveryObjectWouldFind) {
  Make("Button(Clone)");           // 0: a copy made before its template
  Make("Button");                  // 1
  Make("Buttons");                 // 2: longer, not a copy
  Make("Button(Clone)(Clone)");    // 3: a copy of a copy
  engine::GameObject* panel = Make("Panel");  // 4
  Make("Button", panel);           // 5: under a panel about to be hidden
  Make("ButtonX(Clone)");          // 6: another template's copy
  Make("Butto");                   // 7: shorter
  Make("Button");                  // 8
  Make("");                        // 9: no name
  Make("Destroyed");               // 10
  // Hides #4 and, through its parent, #5, so neither may appear in a result below.
  panel->SetActive(false);
  world->DestroyImmediate(made[10]);

  const Screen screen(*world);
  struct Case {
    const char* name;
    std::vector<std::string> found;
  };
  // Find() takes the name itself or the name with one "(Clone)" added. "Button" therefore finds #0
  // but not #3, whose doubled suffix makes it a copy of "Button(Clone)".
  const std::vector<Case> cases = {
      {"Button", {"Button(Clone)#0", "Button#1", "Button#8"}},
      {"Button(Clone)", {"Button(Clone)#0", "Button(Clone)(Clone)#3"}},
      {"Butto", {"Butto#7"}},
      {"ButtonX", {"ButtonX(Clone)#6"}},
      {"Panel", {}},
      {"Destroyed", {}},
      {"Nothing", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(screen.Find(c.name)), c.found) << c.name;
    engine::GameObject* first = screen.FindFirst(c.name);
    // FindFirst() gives null when nothing matches. Both sides then become empty texts, so one
    // comparison covers hits and misses.
    EXPECT_EQ(first ? Names({first}).front() : "", c.found.empty() ? "" : c.found.front()) << c.name;
  }
  // No copies this time: #0 is left out, though Find() returned it for the same name.
  EXPECT_EQ(Names(screen.FindExactly({"Button"})), (std::vector<std::string>{"Button#1", "Button#8"}));
  EXPECT_EQ(Names(screen.FindExactly({"Butto", "Button(Clone)", "Buttons"})),
            (std::vector<std::string>{"Button(Clone)#0", "Buttons#2", "Butto#7"}))
      << "several names, in creation order";
  EXPECT_EQ(Names(screen.FindPrefixed("Button")),
            (std::vector<std::string>{"Button(Clone)#0", "Button#1", "Buttons#2", "Button(Clone)(Clone)#3", "ButtonX(Clone)#6",
                                      "Button#8"}));
  EXPECT_EQ(Names(screen.FindPrefixed("Pan")), std::vector<std::string>{}) << "hidden";
}

// A look reuses its index while nothing it depends on changed: each change between two looks
// must show in the second.
TEST_F(AutoplayScreenTest, ALookSeesEveryChangeSinceTheLastOne) {
  struct Case {
    const char* what;
    // A bare function pointer, so the lambdas below reach their objects through `made`: 0 is Aloe,
    // 1 is Parent, 2 is Child.
    void (*change)(engine::World&);
    const char* name;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"made", [](engine::World&) { made.push_back(engine::GameObject::Create("Late")); }, "Late", {"Late#3"}},
      {"renamed, same length and initial", [](engine::World&) { made[0]->name = "Alfa"; }, "Alfa", {"Alfa#0"}},
      {"renamed, same length and initial (old name)", [](engine::World&) { made[0]->name = "Alfa"; }, "Aloe", {}},
      {"renamed, other length", [](engine::World&) { made[0]->name = "Bee"; }, "Bee", {"Bee#0"}},
      {"hidden", [](engine::World&) { made[0]->SetActive(false); }, "Aloe", {}},
      {"parent hidden", [](engine::World&) { made[1]->SetActive(false); }, "Child", {}},
      {"moved under a hidden parent",
       [](engine::World&) {
         // Child leaves as Aloe enters, so Parent ends with one child, as it began. Only which
         // child it is has changed, and the look must still notice.
         made[1]->SetActive(false);
         made[2]->transform().SetParent(nullptr);
         made[0]->transform().SetParent(&made[1]->transform());
       },
       "Aloe", {}},
      {"moved out of a hidden parent",
       [](engine::World&) {
         made[1]->SetActive(false);
         made[2]->transform().SetParent(nullptr);
       },
       "Child", {"Child#2"}},
      {"destroyed", [](engine::World& w) { w.DestroyImmediate(made[0]); }, "Aloe", {}},
  };
  for (const Case& c : cases) {
    Make("Aloe");
    engine::GameObject* parent = Make("Parent");
    Make("Child", parent);
    Screen screen(*world);
    // These look-ups run before the change, so the second look has an earlier state it could
    // wrongly reuse.
    ASSERT_EQ(Names(screen.Find("Aloe")), std::vector<std::string>{"Aloe#0"});
    ASSERT_EQ(Names(screen.Find("Child")), std::vector<std::string>{"Child#2"});
    c.change(*world);
    screen.Look(*world);
    EXPECT_EQ(Names(screen.Find(c.name)), c.found) << c.what;
    // Roots are destroyed and their children go with them. The alive() test comes first because
    // the "destroyed" case leaves a dead entry. Anything left over would turn up in the next
    // case's look-ups, where the places start again at 0.
    for (engine::GameObject* go : made)
      if (go->alive() && !go->transform().parent()) world->DestroyImmediate(go);
    made.clear();
  }
}

}  // namespace

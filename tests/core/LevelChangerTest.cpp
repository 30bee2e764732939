/*
 * Follows a scene change from request to finish and checks the order, timing and visible scene of
 * the events it raises. The fixture registers small scenes, installs the changer with or without a
 * load screen, and connects one recorder to all four events, so that tests compare recorded
 * snapshots with an expected sequence. With the screen the path is show, wait, start, end, wait,
 * hide; without it the load starts inside the call. Build() has to come first in a test, since it
 * fills the pointers used afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoadscreenContent.h"
#include "core/LevelChanger.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

using core::LevelChanger;
using core::LevelId;

// What a listener sees around a change: the event, the scene the engine shows at that
// moment, whether the load screen is up, and the game time.
struct Seen {
  std::string event;
  std::string scene;
  bool screenUp = false;
  double time = 0;
};

class LevelChangerTest : public testing_support::WorldFixture {
 protected:
  void Build(bool withScreenTemplate) {
    // Each builder keeps its own std::string copy of the name because it runs later, when the
    // scene is loaded. The marker object then proves that this scene's builder has run.
    for (const char* name : {"Logo", "MainMenu", "Factory", "Runner", "City"})
      world->RegisterScene(name, [name = std::string(name)](engine::SceneBuilder&) {
        engine::GameObject::Create(name + " marker");
      });
    // Stays null when no template is wanted, and the installer then leaves the load screen manager
    // unbound.
    const engine::Template* screen = nullptr;
    if (withScreenTemplate) screen = engine::Templates::Find(content::RegisterLoadscreenContent());
    world->BuildProjectContainer(
        [screen](di::Container& c) { core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, screen); });
    world->LoadScene("Logo");
    Step();
    changer = &world->projectContainer().Resolve<LevelChanger>();
    // TryResolve gives null when nothing is bound, so Record() has to test the pointer before
    // using it.
    loadscreen = world->projectContainer().TryResolve<core::LoadscreenManager>();

    // Connected only after Logo is up, so the first load leaves nothing in the record.
    connections += changer->OnLoadScreenShow().Subscribe([this] { Record("show"); });
    connections += changer->OnStartLoad().Subscribe([this](LevelId l) { Record("start " + core::LevelIdName(l)); });
    connections += changer->OnEndLoad().Subscribe([this](LevelId l) { Record("end " + core::LevelIdName(l)); });
    connections += changer->OnLoadScreenHide().Subscribe([this] { Record("hide"); });
  }

  void Record(std::string event) {
    bool up = loadscreen && loadscreen->_screen && loadscreen->_screen->activeInHierarchy();
    // The scene, the screen state and the time are copied during the callback, because they will
    // have moved on by the time a test looks at them.
    seen.push_back({std::move(event), world->activeScene()->name(), up, world->time().time});
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const auto& s : seen) out.push_back(s.event);
    return out;
  }
  // Returns the first match. A missing event records a failure and yields a static placeholder, so
  // the test can go on comparing fields. The reference points into seen and holds only until the
  // next event is recorded.
  const Seen& At(const std::string& event) const {
    for (const auto& s : seen)
      if (s.event == event) return s;
    static const Seen none{"<missing>"};
    ADD_FAILURE() << "no event " << event;
    return none;
  }

  LevelChanger* changer = nullptr;
  core::LoadscreenManager* loadscreen = nullptr;
  std::vector<Seen> seen;
  engine::Connections connections;
};

TEST_F(LevelChangerTest, ChangeBehindTheLoadScreenRaisesItsEventsInOrderWithTheTwoWaits) {
  Build(true);
  ASSERT_NE(loadscreen, nullptr);
  EXPECT_FALSE(loadscreen->IsLoadScreenShowed()) << "the template is saved with the screen hidden";
  // Before any change has been asked for, the previous and the current level are both the scene
  // that is already open.
  EXPECT_EQ(changer->PreviousScene(), LevelId::Logo);
  EXPECT_EQ(changer->CurrentLevel(), LevelId::Logo);

  changer->StartLoadLevel(LevelId::Factory, true);
  EXPECT_EQ(Events(), (std::vector<std::string>{"show"}));
  EXPECT_TRUE(changer->IsLoadingStarted());
  // Long enough for both waits of 0.1 s and the load between them.
  Advance(0.5);

  ASSERT_EQ(Events(), (std::vector<std::string>{"show", "start Factory", "end Factory", "hide"}));
  EXPECT_TRUE(At("start Factory").screenUp);
  EXPECT_EQ(At("start Factory").scene, "Logo") << "the old scene is still shown when the load starts";
  EXPECT_NEAR(At("start Factory").time - At("show").time, 0.1, 0.02);
  EXPECT_EQ(At("end Factory").scene, "Factory");
  EXPECT_TRUE(At("end Factory").screenUp) << "the end of the load does not wait for the screen";
  EXPECT_FALSE(At("hide").screenUp);
  EXPECT_NEAR(At("hide").time - At("end Factory").time, 0.1, 0.02);

  EXPECT_FALSE(changer->IsLoadingStarted());
  EXPECT_EQ(changer->CurrentLevel(), LevelId::Factory);
  EXPECT_EQ(changer->PreviousScene(), LevelId::Logo);
  EXPECT_NE(engine::GameObject::Find("Factory marker"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Loadscreen(Clone)"), nullptr) << "the load screen survives the load";
}

TEST_F(LevelChangerTest, TheWaitsRunOnScaledGameTime) {
  Build(true);
  // At half speed a wait of 0.1 s of game time takes 0.2 s of real time. The first advance of 0.15
  // s therefore ends inside the first wait, and the next 0.5 s covers the rest of it and the
  // second one.
  world->time().timeScale = 0.5f;
  changer->StartLoadLevel(LevelId::City, true);
  Advance(0.15);
  EXPECT_EQ(Events(), (std::vector<std::string>{"show"})) << "0.15 s of real time is 0.075 s of game time";
  Advance(0.5);
  EXPECT_EQ(Events(), (std::vector<std::string>{"show", "start City", "end City", "hide"}));
}

TEST_F(LevelChangerTest, ChangeWithoutTheLoadScreenStartsAtOnceAndRaisesNoScreenEvents) {
  Build(true);
  changer->StartLoadLevel(LevelId::MainMenu, false);
  EXPECT_EQ(Events(), (std::vector<std::string>{"start MainMenu"})) << "the load starts inside the call";
  Step();
  EXPECT_EQ(Events(), (std::vector<std::string>{"start MainMenu", "end MainMenu"}));
  // Gives a stray hide event time to appear; the list must stay as it was.
  Advance(0.5);
  EXPECT_EQ(Events(), (std::vector<std::string>{"start MainMenu", "end MainMenu"}));
  EXPECT_FALSE(loadscreen->IsLoadScreenShowed());
  EXPECT_EQ(changer->CurrentLevel(), LevelId::MainMenu);
}

TEST_F(LevelChangerTest, AskingForTheScreenWithNoneBoundLoadsAtOnceAndNeverRaisesHide) {
  Build(false);
  EXPECT_EQ(loadscreen, nullptr);
  changer->StartLoadLevel(LevelId::Runner, true);
  // The show event is raised even though no screen exists, and the load follows within the same
  // call because the first wait is skipped.
  EXPECT_EQ(Events(), (std::vector<std::string>{"show", "start Runner"}));
  Advance(0.5);
  EXPECT_EQ(Events(), (std::vector<std::string>{"show", "start Runner", "end Runner"}));
  EXPECT_EQ(changer->CurrentLevel(), LevelId::Runner);
}

TEST_F(LevelChangerTest, RequestsWhileAChangeRunsAreDroppedAndTheNextOneAfterItIsTaken) {
  Build(true);
  // A listener that asks for another change the moment a load starts.
  auto again = changer->OnStartLoad().Subscribe([this](LevelId) { changer->StartLoadLevel(LevelId::City, false); });

  // Factory is the only change that may go through. The refused requests come from the same frame,
  // from the first wait and from the start event itself; a queued one would show up as further
  // events after hide.
  changer->StartLoadLevel(LevelId::Factory, true);
  changer->StartLoadLevel(LevelId::Runner, false);  // same frame
  Advance(0.05);
  changer->StartLoadLevel(LevelId::Runner, true);  // during the first wait
  Advance(0.5);
  EXPECT_EQ(Events(), (std::vector<std::string>{"show", "start Factory", "end Factory", "hide"}));
  EXPECT_EQ(changer->CurrentLevel(), LevelId::Factory);
  // Disconnected so that the last request runs without the listener asking for City during it.
  again.Disconnect();

  changer->StartLoadLevel(LevelId::MainMenu, false);
  Step();
  EXPECT_EQ(changer->CurrentLevel(), LevelId::MainMenu);
  // The dropped requests left no trace here: the previous scene is the last one really loaded.
  EXPECT_EQ(changer->PreviousScene(), LevelId::Factory);
}

TEST_F(LevelChangerTest, TraceNamesTheLevelAtEachStepOfTheChange) {
  Build(true);
  // Drops the lines logged while the fixture was being built, so the list starts with the
  // requested change.
  engine::Log::Clear();
  changer->StartLoadLevel(LevelId::Factory, true);
  Advance(0.5);
  changer->StartLoadLevel(LevelId::MainMenu, false);
  Step();

  std::vector<std::string> lines;
  for (const auto& l : engine::Log::Lines("scene")) lines.push_back(l.text);
  // The first change logs five lines and the second three, since the two load screen lines are
  // missing without a screen. The loaded line falls between the start and the end of the load.
  EXPECT_EQ(lines, (std::vector<std::string>{"load screen shown Factory", "load start Factory", "loaded Factory",
                                             "load end Factory", "load screen hidden Factory",
                                             "load start MainMenu", "loaded MainMenu", "load end MainMenu"}));
}

}  // namespace

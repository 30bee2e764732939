/*
 * Checks how a credits file becomes a column of labels. WriteCredits() puts JSON into a resource
 * folder of the test's own, MakeArea() builds the scrollable area that reads it through the
 * holder, and the tests compare the texts, positions and total length. WriteCredits() has to come
 * first, since the labels are already built when MakeArea() returns. The last test leaves the
 * fixture out and reads the shipped credits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/ScrollableArea.h"
#include "kit/Sprite.h"
#include "services/AuthorsListHolder.h"
#include "services/AuthorsScrollableArea.h"
#include "support/WorldFixture.h"

namespace {

class CreditsTest : public testing_support::WorldFixture {
 protected:
  void WriteCredits(const std::string& json) {
    const auto root = dataDir / "res";
    std::filesystem::create_directories(root / "Configs");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "Configs" / "AutorsList.json") << json;
    engine::Settings::Get().resourceRoots = {root};
  }
  services::AuthorsScrollableArea* MakeArea() {
    world->BuildProjectContainer([](di::Container& c) { c.Bind<services::AuthorsListHolder>().AsSingle(); });
    labelTemplate = engine::Template{"AuthorsLabel", [](engine::Transform* parent) {
                                       auto* go = engine::GameObject::Create("AuthorsLabel", parent);
                                       auto* l = go->AddComponent<services::AuthorsLabel>();
                                       l->_label = go->AddComponent<kit::Label>();
                                       return go;
                                     }};
    auto* root = engine::GameObject::Create("Credits");
    // Kept inactive until its fields are set and the container has injected it, so the area wakes
    // up with everything in place.
    root->SetActive(false);
    auto* area = root->AddComponent<services::AuthorsScrollableArea>();
    area->_scrollableArea = root->AddComponent<kit::ScrollableArea>();
    area->_labelsParent = &engine::GameObject::Create("Labels", &root->transform())->transform();
    // The three buffers share one template and one root, so headings, roles and members differ
    // here by their text alone.
    for (auto* b : {&area->_categoryLabelBuffer, &area->_postLabelBuffer, &area->_membersLabelBuffer}) {
      b->_originalPrefab = &labelTemplate;
      b->_root = &root->transform();
    }
    world->projectContainer().InjectGameObject(*root);
    root->SetActive(true);
    Step(2);
    return area;
  }
  // A member because the buffers keep its address; a local in MakeArea() would dangle once the
  // area is returned.
  engine::Template labelTemplate;
};

TEST_F(CreditsTest, EmptyNamesAndRolesAreSkippedAndTheGapsFollowTheNeighbours) {
  // Category a has just an unnamed role, so even its heading is left out. Category b shows its
  // heading alone: one role has no members and the other has no name. Category c gives a heading,
  // a role and one label for its three members, which makes four labels.
  WriteCredits(R"([
    {"CategoryId":"a","CategoryName":"Unnamed roles","Posts":[{"PostId":"p","PostName":"","Members":["X"]}]},
    {"CategoryId":"b","CategoryName":"Heading only","Posts":[{"PostId":"p","PostName":"Empty","Members":[]},
                                                              {"PostId":"q","PostName":"","Members":["Y"]}]},
    {"CategoryId":"c","CategoryName":"Team","Posts":[{"PostId":"p","PostName":"Role","Members":["A","B","C"]}]}
  ])");
  auto* area = MakeArea();
  const auto& labels = area->Labels();
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0]->_label->text, "Heading only");
  EXPECT_EQ(labels[1]->_label->text, "Team");
  EXPECT_EQ(labels[2]->_label->text, "Role");
  EXPECT_EQ(labels[3]->_label->text, "A\nB\nC");
  services::AuthorsScrollableArea::Offsets gaps;
  float y = 0;
  // The gap after each label. "Heading only" is followed directly by the next heading, and the
  // members-to-category gap is used there although no members stand between them.
  const float expectedGaps[] = {gaps.MembersToCategory(), gaps.CategoryToPost(), gaps.PostToMembers(), 1.0f};
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_FLOAT_EQ(labels[i]->transform().localPosition().y, -y) << i;
    y += labels[i]->GetHeight() + expectedGaps[i];
  }
  // y already includes the 1.0 after the last label, so the content ends 2.0 below that label. An
  // empty column has length 1.0, as the next test shows.
  EXPECT_FLOAT_EQ(area->_scrollableArea->ContentLength(), y + 1.0f);
}

TEST_F(CreditsTest, AMalformedFileGivesAnEmptyColumnAndAFlatBackgroundKeepsItsWidth) {
  // The JSON breaks off in the middle of a value. Loading must yield an empty list and let no
  // exception out.
  WriteCredits("[{\"CategoryId\": ");
  auto* area = MakeArea();
  EXPECT_TRUE(area->Labels().empty());
  EXPECT_FLOAT_EQ(area->_scrollableArea->ContentLength(), 1.0f);

  auto* go = engine::GameObject::Create("Label");
  auto* label = go->AddComponent<services::AuthorsLabel>();
  label->_label = go->AddComponent<kit::Label>();
  label->_label->text = "Role";
  auto* bg = engine::GameObject::Create("Bg", &go->transform())->AddComponent<kit::SlicedSprite>();
  label->_bg = bg;
  // The width formula at the end of this test divides by the x scale, so with a scale of zero
  // Refresh() has to leave the width untouched.
  bg->transform().SetLocalScale({0, 1, 1});
  const float width = bg->dimensions.x;
  label->Refresh();
  EXPECT_EQ(bg->dimensions.x, width);
  bg->transform().SetLocalScale({2, 1, 1});
  label->Refresh();
  // Text width plus 1.5, divided by the scale, times 100. A rendered width of 2.5 at scale 2 gives
  // 4 / 2 * 100 = 200.
  EXPECT_FLOAT_EQ(bg->dimensions.x, (label->_label->renderedWidth() + 1.5f) / 2 * 100);
}

// Tied to the real content: adding a category or moving the libraries from third place means
// changing this test as well.
TEST(CreditsFile, TheShippedCreditsReadAsTeamsRolesAndLibraries) {
  const auto list = services::AuthorsListHolder::Load();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].CategoryName, "Libraries");
  for (const auto& c : list)
    for (const auto& p : c.Posts) EXPECT_FALSE(p.Members.empty()) << p.PostId;
}

}  // namespace

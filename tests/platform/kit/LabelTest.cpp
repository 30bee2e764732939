/*
 * Checks how text labels measure, trim and fit their text, using a simple metric of half a unit
 * per glyph and one unit per line at font size 1. Label tests set fields directly and read the
 * results back without stepping the world, so measurements have to reflect the current fields on
 * each read. The last two tests cover the alignment name table and the separate text mesh, which
 * reports changes through an event and estimates its own bounds.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/Label.h"
#include "kit/TextMesh.h"

namespace {

class LabelTest : public ::testing::Test {
 protected:
  engine::World world;
  kit::Label* label = engine::GameObject::Create("label")->AddComponent<kit::Label>();
};

struct SizeCase {
  const char* text;
  float width;  // at font size 1: 0.5 per glyph of the widest line
  float height; // 1 per line
};

TEST_F(LabelTest, RenderedSizeMeasuresTheDrawnText) {
  // No font size is set, so these numbers rely on a default of 1. Tags add no width, and a size
  // tag does not scale its glyphs: "ab" over "abc" is 3 x 0.5 = 1.5 wide and 2 high.
  const SizeCase cases[] = {
      {"", 0, 0},
      {"abcd", 2, 1},
      {"ab\nabcdef\nabc", 3, 3},
      {"<color=#FF0000>abcd</color>", 2, 1},
      {"<b>ab</b>\n<size=2>abc</size>", 1.5f, 2},
      {"<sprite name=\"star\"> 12", 2, 1},      // an inline sprite is one glyph
      {"a < b > c", 2, 1},                      // any complete <...> span is a tag
      {"1 < 2", 2.5f, 1},                       // a '<' that closes nothing is text
      {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", 2, 1},  // four Arabic letters, eight bytes
  };
  for (const auto& c : cases) {
    label->text = c.text;
    EXPECT_FLOAT_EQ(label->renderedWidth(), c.width) << c.text;
    EXPECT_FLOAT_EQ(label->renderedHeight(), c.height) << c.text;
  }
}

TEST_F(LabelTest, FontSizeScalesBothAxes) {
  label->text = "abc\nde";
  label->fontSize = 2;
  // Three glyphs x 0.5 x 2 = 3 wide; two lines x 2 = 4 high.
  EXPECT_FLOAT_EQ(label->renderedWidth(), 3);
  EXPECT_FLOAT_EQ(label->renderedHeight(), 4);
}

// Right-to-left text reaches the label already laid out from left to right: turning it
// again would show every Arabic line backwards.
TEST_F(LabelTest, RightToLeftKeepsTheSizeAndTheOrderGiven) {
  label->text = "<b>abc</b>\nde";
  engine::Vector2 ltr = label->renderedSize();
  label->isRightToLeftText = true;
  EXPECT_EQ(label->renderedSize(), ltr);
  EXPECT_EQ(label->displayedText(), "abc\nde");

  label->text = "\xD8\xB3\xD9\x84";
  EXPECT_EQ(label->displayedText(), "\xD8\xB3\xD9\x84");
}

TEST_F(LabelTest, MaxVisibleCharactersHidesTheRestButKeepsTheSize) {
  label->text = "<color=red>hello</color> world";
  label->maxVisibleCharacters = 3;
  // The limit counts drawn characters, not markup. The total stays at the 11 of "hello world", and
  // the width at 11 x 0.5 = 5.5, so revealing text gradually does not shift the layout.
  EXPECT_EQ(label->displayedText(), "hel");
  EXPECT_EQ(label->characterCount(), 11);
  EXPECT_FLOAT_EQ(label->renderedWidth(), 5.5f);
  label->maxVisibleCharacters = 0;
  EXPECT_EQ(label->displayedText(), "");
}

TEST_F(LabelTest, AutoSizingFitsTheRectangleWithinTheLimits) {
  label->text = "abcdefghij";  // 5 wide at size 1
  label->enableAutoSizing = true;
  label->fontSizeMin = 0.5f;
  label->fontSizeMax = 1.5f;
  // A rectangle height of 0 does not limit the fit. Width 4 over 5 gives 0.8; width 100 would give
  // 20 and is capped at 1.5; width 1 would give 0.2 and is raised to 0.5.
  label->rectSize = {4, 0};
  EXPECT_FLOAT_EQ(label->effectiveFontSize(), 0.8f);
  EXPECT_FLOAT_EQ(label->renderedWidth(), 4);
  label->rectSize = {100, 0};
  EXPECT_FLOAT_EQ(label->effectiveFontSize(), 1.5f);
  label->rectSize = {1, 0};
  EXPECT_FLOAT_EQ(label->effectiveFontSize(), 0.5f);
}

TEST(TextAlignmentNames, RoundTripAndRejectUnknown) {
  // The loop relies on BottomJustified being the last value; an alignment added after it would go
  // untested.
  for (int i = 0; i <= static_cast<int>(kit::TextAlignment::BottomJustified); ++i) {
    auto a = static_cast<kit::TextAlignment>(i);
    EXPECT_EQ(kit::TextAlignmentFromName(kit::ToString(a)), a);
  }
  EXPECT_EQ(kit::ToString(kit::TextAlignment::TopLeft), "TopLeft");
  // Name lookup is case-sensitive.
  EXPECT_EQ(kit::TextAlignmentFromName("topleft"), std::nullopt);
}

TEST(TextMeshTest, EstimatedBoundsFollowScaleAndAnchor) {
  engine::World world;
  auto* mesh = engine::GameObject::Create("mesh")->AddComponent<kit::TextMesh>();
  int changes = 0;
  auto c = mesh->textChanged.Subscribe([&](kit::TextMesh&) { ++changes; });
  mesh->SetText("abcd\nab");
  mesh->SetText("abcd\nab");
  // Setting the same text again raises no event.
  EXPECT_EQ(changes, 1);

  // The text is 4 x 0.5 = 2 wide and 2 high, so this scale makes it 4 x 6. An upper-left anchor
  // puts the centre half of that to the right and down, at (2, -3).
  mesh->scale = {2, 3, 1};
  struct AnchorCase {
    kit::TextAnchor anchor;
    engine::Vector3 center;
  } cases[] = {
      {kit::TextAnchor::UpperLeft, {2, -3, 0}},   {kit::TextAnchor::MiddleCenter, {0, 0, 0}},
      {kit::TextAnchor::LowerRight, {-2, 3, 0}},  {kit::TextAnchor::MiddleLeft, {2, 0, 0}},
      {kit::TextAnchor::UpperCenter, {0, -3, 0}},
  };
  for (const auto& a : cases) {
    mesh->anchor = a.anchor;
    kit::Bounds b = mesh->EstimatedBounds();
    EXPECT_EQ(b.size, engine::Vector3(4, 6, 0));
    EXPECT_EQ(b.center, a.center) << static_cast<int>(a.anchor);
  }
}

}  // namespace

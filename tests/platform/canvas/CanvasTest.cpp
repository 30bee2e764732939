/*
 * Checks the UI elements: where they lie on the screen, which one a touch reaches, and how
 * buttons, dropdowns, texts, scroll views and stacks react. The fixture sets a 1600 by 900 screen
 * and its helpers build canvases of 800 by 450 units, so element sizes are given in units but hits
 * and touches in pixels, at two pixels a unit. Hit tests and property changes are read back at
 * once, while touches and the stack's layout need the world to step.
 */
#include <gtest/gtest.h>

#include "canvas/Button.h"
#include "canvas/Canvas.h"
#include "canvas/Dropdown.h"
#include "canvas/Image.h"
#include "canvas/RectTransform.h"
#include "canvas/ScrollRect.h"
#include "canvas/Text.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/InputDriver.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The settings outlive a test, so they are reset on both sides of it. The world member is built
// before SetUp, so the screen size is set on a world that already exists.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Reset();
    engine::Settings::Get().screenWidth = 1600;
    engine::Settings::Get().screenHeight = 900;
  }
  void TearDown() override { engine::Settings::Reset(); }

  // A canvas at half the screen's resolution: one canvas unit is two pixels.
  GameObject* MakeCanvas(int order) {
    auto* root = GameObject::Create("canvas");
    auto* scaler = root->AddComponent<canvas::CanvasScaler>();
    // Both axes give the same factor, 1600/800 and 900/450, so the scale does not depend on which
    // one the scaler follows.
    scaler->referenceResolution = {800, 450};
    root->AddComponent<canvas::Canvas>()->sortingOrder = order;
    return root;
  }
  // A child element centred at (x, y) canvas units from the canvas centre.
  GameObject* MakeElement(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    auto* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition({at.x, at.y, 0});
    go->AddComponent<canvas::RectTransform>()->size = size;
    // The image is what a touch can hit; it takes touches unless raycastTarget is turned off.
    go->AddComponent<canvas::Image>();
    return go;
  }

  engine::World world;
};

TEST_F(CanvasTest, ScreenRectsFollowTheScalerAndPivot) {
  auto* root = MakeCanvas(0);
  auto* panel = MakeElement(root, "panel", {100, 50}, {200, 100});
  // The root never had its size set: it takes the canvas size from the scaler.
  EXPECT_EQ(root->GetComponent<canvas::RectTransform>()->size, Vector2(800, 450));
  // The element's centre is at (800 + 100*2, 450 + 50*2) = (1000, 550) pixels. Half of its 400 by
  // 200 pixels back from there gives the lower left corner (800, 450).
  EXPECT_EQ(panel->GetComponent<canvas::RectTransform>()->ScreenRect(), engine::Rect(800, 450, 400, 200));
  panel->GetComponent<canvas::RectTransform>()->pivot = {0, 1};
  // With pivot (0, 1) the same point (1000, 550) is the top left corner, so the rectangle reaches
  // right from 1000 and down to 350.
  EXPECT_EQ(panel->GetComponent<canvas::RectTransform>()->ScreenRect(), engine::Rect(1000, 350, 400, 200));
}

TEST_F(CanvasTest, TouchesHitTheTopmostButtonAndBlockersStopThem) {
  auto* back = MakeCanvas(0);
  auto* play = MakeElement(back, "play", {0, 0}, {100, 100});
  auto* playButton = play->AddComponent<canvas::Button>();
  auto* label = MakeElement(play, "label", {0, 0}, {50, 50});  // a child graphic passes to the button
  (void)label;

  // The label lies over this point, but the search goes up from the graphic that was hit to the
  // button on its parent.
  EXPECT_EQ(canvas::ButtonAt({800, 450}), playButton);
  EXPECT_EQ(canvas::ButtonAt({890, 450}), playButton);  // 100 units are 200 pixels
  EXPECT_EQ(canvas::ButtonAt({1100, 450}), nullptr);

  // A later canvas of the same order is drawn on top; its plain image blocks the button.
  auto* popup = MakeCanvas(0);
  // 60 units are 120 pixels, so it covers 740..860 in x, while the button under it covers
  // 700..900.
  auto* blocker = MakeElement(popup, "blocker", {0, 0}, {60, 60});
  EXPECT_EQ(canvas::HitTest({800, 450}), blocker);
  // The topmost graphic decides. With no button on it or above it in the hierarchy the answer is
  // null, and the search does not go on to what lies beneath.
  EXPECT_EQ(canvas::ButtonAt({800, 450}), nullptr);
  EXPECT_EQ(canvas::ButtonAt({880, 450}), playButton);  // outside the blocker

  blocker->GetComponent<canvas::Image>()->raycastTarget = false;
  EXPECT_EQ(canvas::ButtonAt({800, 450}), playButton);
  // Each way of freeing the button is undone before the next is tried, so turning off the raycast
  // target, a lower order and an inactive canvas are each shown to be enough alone.
  blocker->GetComponent<canvas::Image>()->raycastTarget = true;
  popup->GetComponent<canvas::Canvas>()->sortingOrder = -1;  // now under the first canvas
  EXPECT_EQ(canvas::ButtonAt({800, 450}), playButton);
  popup->GetComponent<canvas::Canvas>()->sortingOrder = 0;
  popup->SetActive(false);
  EXPECT_EQ(canvas::ButtonAt({800, 450}), playButton);
}

TEST_F(CanvasTest, ATouchClicksWhenItEndsOnTheButtonItPressed) {
  auto* root = MakeCanvas(0);
  auto* ok = MakeElement(root, "ok", {-100, 0}, {100, 100})->AddComponent<canvas::Button>();
  auto* cancel = MakeElement(root, "cancel", {100, 0}, {100, 100})->AddComponent<canvas::Button>();
  int oks = 0, cancels = 0;
  auto c1 = ok->onClick.Subscribe([&] { ++oks; });
  auto c2 = cancel->onClick.Subscribe([&] { ++cancels; });
  world.Step();

  engine::TapAt(world, {600, 450});  // the ok button spans x 500..700 on the screen
  EXPECT_EQ(oks, 1);
  // Cancel spans 900..1100, so the lift is well inside it. Neither button counts a click, because
  // press and release must be on the same one.
  engine::DragOnScreen(world, {600, 450}, {1000, 450}, 4);  // pressed ok, lifted on cancel
  engine::TapAt(world, {800, 450});                         // between the buttons
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
}

TEST_F(CanvasTest, ClickRunsTheBoundActionsOnlyWhenTheButtonCanReact) {
  auto* root = MakeCanvas(0);
  auto* go = MakeElement(root, "button", {0, 0}, {10, 10});
  auto* button = go->AddComponent<canvas::Button>();
  int clicks = 0;
  auto c = button->onClick.Subscribe([&] { ++clicks; });
  // Click is called directly, so position and hit testing play no part here. It returns whether
  // the click was taken, and a refused click does not raise onClick.
  EXPECT_TRUE(button->Click());
  button->interactable = false;
  EXPECT_FALSE(button->Click());
  button->interactable = true;
  go->SetActive(false);
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, DropdownRaisesOnlyWhenTheValueChanges) {
  auto* dd = GameObject::Create("dropdown")->AddComponent<canvas::Dropdown>();
  std::vector<int> changes;
  auto c = dd->onValueChanged.Subscribe([&](int v) { changes.push_back(v); });
  dd->Select(2);  // no options yet: stays 0
  dd->AddOptions({"Banner", "Interstitial", "Rewarded"});
  // Adding options to an empty list shows the first one, and the value stays 0 without an event.
  EXPECT_EQ(dd->captionText(), "Banner");
  dd->Select(0);
  dd->Select(2);
  dd->Select(2);
  dd->Select(9);  // clamped to the last option: no change
  dd->Select(-3);
  dd->SetValueWithoutNotify(1);
  // Selecting 0 changes nothing, the first 2 raises, and the second 2 and the 9 (clamped to 2) do
  // not. Then -3 is clamped to 0 and raises. SetValueWithoutNotify moves the value and caption to
  // 1 but leaves no entry.
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
  EXPECT_EQ(dd->value(), 1);
  EXPECT_EQ(dd->captionText(), "Interstitial");
}

TEST_F(CanvasTest, TextPreferredSizeUsesTheFontSizeAndWrapsAtTheRectWidth) {
  auto* go = GameObject::Create("text");
  auto* rect = go->AddComponent<canvas::RectTransform>();
  auto* text = go->AddComponent<canvas::Text>();
  text->fontSize = 20;  // 10 units per glyph, 20 per line
  text->text = "line one\n<b>two</b>";
  // The widest line counts, here the 8 glyphs of "line one" at 10 units each; tags take no room
  // while rich text is on.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 80);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
  text->richText = false;
  // With rich text off the tags are ordinary glyphs: "<b>two</b>" has 10 and becomes the widest
  // line.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 100);

  text->richText = true;
  text->wrap = true;
  rect->size = {35, 0};  // three glyphs a line: "line one" takes three lines
  // Three lines for "line one" and one for "two" make 4 * 20.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 80);
  // The width is that of the longest wrapped line, three glyphs, not the 35 units on offer.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 30);
}

TEST_F(CanvasTest, ScrollRectMovesItsContentByNormalisedPosition) {
  auto* view = GameObject::Create("view");
  view->AddComponent<canvas::RectTransform>()->size = {100, 200};
  auto* scroll = view->AddComponent<canvas::ScrollRect>();
  auto* content = GameObject::Create("content", &view->transform())->AddComponent<canvas::RectTransform>();
  content->size = {100, 1000};
  scroll->content = content;
  std::vector<float> seen;
  auto c = scroll->onValueChanged.Subscribe([&](Vector2 v) { seen.push_back(v.y); });

  scroll->SetVerticalNormalizedPosition(0);
  // Position 0 is the bottom: the content is raised by all that does not fit, 1000 - 200. Position
  // 1 is the top, with no offset.
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, 800);
  scroll->SetVerticalNormalizedPosition(1.7f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, 0);
  scroll->SetVerticalNormalizedPosition(1);
  // The 1.7 is reported as the clamped 1, and setting 1 again raises nothing.
  EXPECT_EQ(seen, (std::vector<float>{0, 1}));
}

TEST_F(CanvasTest, VerticalStackPlacesRowsTopDownAndFitsItsHeight) {
  auto* list = GameObject::Create("list");
  auto* rect = list->AddComponent<canvas::RectTransform>();
  // The height of 10 fits none of the rows, so the 55 checked at the end can only come from
  // fitHeight.
  rect->size = {100, 10};
  rect->pivot = {0.5f, 1};  // top edge at the object
  auto* stack = list->AddComponent<canvas::VerticalStack>();
  stack->spacing = 5;
  stack->fitHeight = true;
  std::vector<canvas::RectTransform*> rows;
  for (float h : {20.f, 40.f, 30.f}) {
    auto* r = GameObject::Create("row", &list->transform())->AddComponent<canvas::RectTransform>();
    r->size = {100, h};
    rows.push_back(r);
  }
  rows[1]->gameObject().SetActive(false);  // hidden rows take no place
  // The layout is done in the step; positions read before it would not be the stacked ones.
  world.Step();
  EXPECT_FLOAT_EQ(rows[0]->transform().localPosition().y, -10);
  // The first row fills 0 to -20, so its centre is at -10. After the spacing of 5 the third row
  // starts at -25, and half its height of 30 puts its centre at -40.
  EXPECT_FLOAT_EQ(rows[2]->transform().localPosition().y, -40);
  // 20 + 5 + 30: the hidden row adds neither height nor spacing, and no spacing follows the last
  // row.
  EXPECT_FLOAT_EQ(rect->height(), 55);
}

}  // namespace
